#include "UiTestSupport.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvents.h"

using namespace platform;
using uitest::UiTest;

namespace {

// Two canvases on a 1280x720 screen (scale 1, centre 640,360). The overlay comes first in the
// hierarchy but sorts above. On the base canvas, later siblings cover earlier ones.
constexpr const char* kStack = R"({"objects": [
  {"name": "Menu", "components": [{"type": "MenuProbe"}]},
  {"name": "Overlay", "components": [{"type": "Canvas", "sortingOrder": 1}], "children": [
    {"name": "Popup", "components": [{"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [400, 0]},
      {"type": "Image"}, {"type": "Button", "onClick": [{"target": "Menu", "method": "AllButtonControls", "arg": "popup"}]}]}]},
  {"name": "Base", "components": [{"type": "Canvas"}], "children": [
    {"name": "Back", "components": [{"type": "RectTransform", "sizeDelta": [600, 400]},
      {"type": "Image"}, {"type": "Button", "onClick": [{"target": "Menu", "method": "AllButtonControls", "arg": "back"}]}]},
    {"name": "Front", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
      {"type": "Image"}, {"type": "Button", "onClick": [{"target": "Menu", "method": "AllButtonControls", "arg": "front"}]}],
     "children": [{"name": "Label", "components": [{"type": "Text", "text": "Play"}]}]},
    {"name": "Ghost", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image", "raycastTarget": false}]},
    {"name": "Glass", "components": [{"type": "CanvasGroup", "blocksRaycasts": false}], "children": [
      {"name": "Pane", "components": [{"type": "Image", "color": [1, 1, 1, 0.5]}]}]},
    {"name": "Under", "components": [{"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [400, 0]},
      {"type": "Image"}, {"type": "Button", "onClick": [{"target": "Menu", "method": "AllButtonControls", "arg": "under"}]}]}
  ]}]})";

// Front spans x 540..740 and y 260..460, so (890, 360) misses it and lands on Back, which reaches
// from 340 to 940. Popup and Under share the same square around (1040, 360), which leaves the
// sortingOrder of their canvases to decide.
TEST_F(UiTest, TheTopMostTargetTakesTheClick) {
  Load(kStack);
  Frames();
  struct Tap {
    Vector2 at;
    const char* expected;  // nullptr: nothing takes it
  };
  const Tap taps[] = {
      {{640, 360}, "front"},  // through the label, the ghost and the glass to the button on top
      {{890, 360}, "back"},   // beside the front button
      {{1040, 360}, "popup"}, // the overlay sorts above the button under it
      {{100, 100}, nullptr},  // empty screen
  };
  for (const Tap& t : taps) {
    // Without this, names from earlier taps would stay in the list and the exact comparison would
    // fail from the second tap on.
    Menu().buttons.clear();
    const bool hit = UiEvents::Click(t.at);
    // The return value and the list are checked separately: a miss must both report false and call
    // no action.
    EXPECT_EQ(hit, t.expected != nullptr) << t.at.x;
    EXPECT_EQ(Menu().buttons, t.expected ? std::vector<std::string>{t.expected} : std::vector<std::string>{}) << t.at.x;
  }
}

// Being disabled and being inactive differ for hit-testing. A disabled button still takes the
// point, so Back underneath hears nothing; an inactive object is passed over and the next target
// below gets the click.
TEST_F(UiTest, ADisabledButtonSwallowsTheClickAndAHiddenOneLetsItThrough) {
  Load(kStack);
  Get<Button>("Base/Front").interactable = false;
  UiEvents::Click({640, 360});
  EXPECT_TRUE(Menu().buttons.empty());

  // Front's label is its child and goes with it, and Popup goes with Overlay. That uncovers Back
  // at the centre and Under at (1040, 360).
  At("Base/Front").SetActive(false);
  At("Overlay").SetActive(false);
  UiEvents::Click({640, 360});
  UiEvents::Click({1040, 360});
  EXPECT_EQ(Menu().buttons, (std::vector<std::string>{"back", "under"}));
}

TEST_F(UiTest, TouchesPressReleaseAndClickThroughTheInputModule) {
  Load(kStack);
  Input::FeedTouch(0, TouchPhase::Began, {640, 360});
  Frames();
  EXPECT_TRUE(Get<Button>("Base/Front").isPressed());
  EXPECT_TRUE(Menu().buttons.empty()) << "a click needs the release";
  // The finger has moved by 10 pixels each way but is still inside Front, so the release counts as
  // a click.
  Input::FeedTouch(0, TouchPhase::Ended, {650, 350});
  Frames();
  EXPECT_FALSE(Get<Button>("Base/Front").isPressed());
  EXPECT_EQ(Menu().buttons, std::vector<std::string>{"front"});

  // Pressed on the button but let go beside it: no click.
  UiEvents::Drag({640, 360}, {890, 360});
  // Still the single entry from the touch above: neither Front, where the press began, nor Back,
  // where it ended, may add one.
  EXPECT_EQ(Menu().buttons, std::vector<std::string>{"front"});
}

constexpr const char* kOneButton = R"({"objects": [
  {"name": "Menu", "components": [{"type": "MenuProbe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Group", "components": [{"type": "CanvasGroup"}], "children": [
      {"name": "Play", "components": [{"type": "RectTransform", "sizeDelta": [200, 80]}, {"type": "Image", "sprite": "generated:rounded", "imageType": "Sliced"},
        {"type": "Button", "pressedColor": "#808080", "disabledColor": [1, 1, 1, 0.25],
         "onClick": [{"target": "Menu", "component": "MenuProbe", "method": "AllButtonControls", "arg": "play"}]}]}]}]}]})";

TEST_F(UiTest, AButtonCallsItsSceneActionWithItsArgumentAndShowsItsState) {
  Load(kOneButton);
  Frames();
  Image& face = Get<Image>("Canvas/Group/Play");

  ASSERT_TRUE(UiEvents::Hold(At("Canvas/Group/Play")));
  // Button shows its state through the image's tint, and the pressed colour is there right after
  // Hold, with no frame in between.
  EXPECT_EQ(face.tint, Color::FromHex("#808080"));
  UiEvents::Release();
  EXPECT_EQ(face.tint, Color::white());
  EXPECT_EQ(Menu().buttons, std::vector<std::string>{"play"});

  // Switched off directly or through its group: the disabled look, and taps do nothing.
  Get<Button>("Canvas/Group/Play").interactable = false;
  Frames();
  EXPECT_EQ(face.tint, (Color{1, 1, 1, 0.25f}));
  UiEvents::Tap("Canvas/Group/Play");
  // The button is switched back on first, so the disabled tint checked next can come from the
  // group alone.
  Get<Button>("Canvas/Group/Play").interactable = true;
  Get<CanvasGroup>("Canvas/Group").interactable = false;
  Frames();
  EXPECT_EQ(face.tint, (Color{1, 1, 1, 0.25f}));
  UiEvents::Tap("Canvas/Group/Play");
  // The one "play" is from the hold and release at the start; both taps on the disabled button
  // added nothing.
  EXPECT_EQ(Menu().buttons, std::vector<std::string>{"play"});
}

}  // namespace

namespace {

TEST_F(UiTest, ARestingMouseHoversWhatAppearsUnderItAndNoMouseHoversNothing) {
  Load(kStack);
  Button& front = Get<Button>("Base/Front");
  At("Base/Front").SetActive(false);
  Frames();
  // The mouse has never been in the window: (0, 0) is no pointer, whatever lies there.
  At("Base/Back").GetComponent<RectTransform>()->sizeDelta = {2000, 2000};
  Frames();
  EXPECT_FALSE(Get<Button>("Base/Back").isHighlighted());

  Input::FeedMouseMove({640, 360});
  Frames();
  EXPECT_TRUE(Get<Button>("Base/Back").isHighlighted());
  // The front button shows up under the still mouse and takes the hover from the one behind.
  At("Base/Front").SetActive(true);
  Frames();
  EXPECT_TRUE(front.isHighlighted());
  EXPECT_FALSE(Get<Button>("Base/Back").isHighlighted());
  // The back button grows over where the front one was; the front one moves away under the mouse.
  At("Base/Front").GetComponent<RectTransform>()->anchoredPosition = {-500, 0};
  Frames();
  EXPECT_FALSE(front.isHighlighted()) << "a moved panel is hit-tested again";
  EXPECT_TRUE(Get<Button>("Base/Back").isHighlighted());
}

}  // namespace
