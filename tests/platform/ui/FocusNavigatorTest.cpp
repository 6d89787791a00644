// Keyboard and gamepad focus: moving between buttons, pressing, sliders, dialogs that keep the
// focus to themselves, and the gamepad's B as the back key.
#include "UiTestSupport.h"
#include "platform/input/Input.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Slider.h"

using namespace platform;
using uitest::UiTest;

namespace {

// A 2 x 2 grid of buttons at (-150|150, 100|-100), a slider below and a dialog with a shade over
// everything, hidden at first. Screen 1280 x 720 at scale 1.
std::string Button(const char* name, int x, int y, const char* arg) {
  return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform", "sizeDelta": [200, 80],
     "anchoredPosition": [)" + std::to_string(x) + ", " + std::to_string(y) + R"(]}, {"type": "Image"},
     {"type": "Button", "onClick": [{"target": "Menu", "method": "AllButtonControls", "arg": ")" + arg + R"("}]}]})";
}

const std::string kScreen = R"({"objects": [
  {"name": "Menu", "components": [{"type": "MenuProbe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"},
     {"type": "FocusNavigator", "highlight": "Canvas/Frame", "firstSelected": ["Canvas/Dialog/Ok", "Canvas/B"]}],
   "children": [)" + Button("A", -150, 100, "a") + "," + Button("B", 150, 100, "b") + "," +
                            Button("C", -150, -100, "c") + "," + Button("D", 150, -100, "d") + R"(,
    {"name": "Volume", "components": [{"type": "RectTransform", "sizeDelta": [400, 40], "anchoredPosition": [0, -250]},
      {"type": "Image"}, {"type": "Slider", "onValueChanged": [{"target": "Menu", "method": "SetVolume"}]}]},
    {"name": "Dialog", "active": false, "children": [
      {"name": "Shade", "components": [{"type": "Image", "color": [0, 0, 0, 0.5]}]},
      )" + Button("Ok", 0, 0, "ok") + R"(]},
    {"name": "Frame", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]}]}]})";

class FocusTest : public UiTest {
 protected:
  void SetUp() override {
    Load(kScreen);
    Frames();
  }
  void Key(KeyCode key) {
    Input::FeedKey(key, true);
    Frames();
    Input::FeedKey(key, false);
    Frames();
  }
  void Pad(const char* button) {
    Input::PressButton(button);
    Frames();
    Input::ReleaseButton(button);
    Frames();
  }
  std::string Focused() {
    Selectable* s = Get<FocusNavigator>("Canvas").focused();
    return s ? s->gameObject().name() : "(none)";
  }
};

TEST_F(FocusTest, ArrowsMoveTheFocusAndReturnPressesIt) {
  EXPECT_FALSE(At("Canvas/Frame").activeSelf());  // no frame before a key is used
  Key(KeyCode::Down);                               // the first key only shows the focus
  EXPECT_EQ(Focused(), "B");                        // the first of firstSelected that can take it
  EXPECT_TRUE(At("Canvas/Frame").activeSelf());
  struct Step {
    KeyCode key;
    const char* focused;
  };
  for (const Step& s : {Step{KeyCode::Left, "A"}, Step{KeyCode::Left, "A"}, Step{KeyCode::Down, "C"},
                        Step{KeyCode::Right, "D"}, Step{KeyCode::Up, "B"}, Step{KeyCode::Down, "D"},
                        Step{KeyCode::Down, "Volume"}}) {
    Key(s.key);
    EXPECT_EQ(Focused(), s.focused);
  }
  Key(KeyCode::Up);  // C and D lie alike: the first in reading order
  EXPECT_EQ(Focused(), "C");
  Key(KeyCode::Return);
  EXPECT_EQ(Menu().buttons, std::vector<std::string>{"c"});

  // The frame lies over the focused widget and goes away with the mouse.
  const Rect focused = RectTransform::GeometryOf(At("Canvas/C")).ScreenRect();
  const Rect frame = RectTransform::GeometryOf(At("Canvas/Frame")).ScreenRect();
  EXPECT_NEAR(frame.x + frame.width / 2, focused.x + focused.width / 2, 0.5f);
  EXPECT_GT(frame.width, focused.width);
  Input::FeedMouseButton(0, true);
  Frames();
  Input::FeedMouseButton(0, false);
  Frames();
  EXPECT_FALSE(At("Canvas/Frame").activeSelf());
}

TEST_F(FocusTest, TheGamepadNavigatesTooAndBIsTheBackKey) {
  Pad("Gamepad DPadDown");
  Pad("Gamepad DPadLeft");
  EXPECT_EQ(Focused(), "A");
  Input::SetAxis("Gamepad LY", -0.9f);  // the stick past half way: one step, then repeats
  Frames();
  EXPECT_EQ(Focused(), "C");
  Input::SetAxis("Gamepad LY", 0);
  Frames();
  Pad("Gamepad A");
  EXPECT_EQ(Menu().buttons, std::vector<std::string>{"c"});

  Input::PressButton("Gamepad B");
  Frames(2);  // the back key arrives as Escape in the frame after
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Input::ReleaseButton("Gamepad B");
  Frames(2);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(FocusTest, LeftAndRightMoveAFocusedSlider) {
  Key(KeyCode::Down);
  Key(KeyCode::Down);
  Key(KeyCode::Down);
  ASSERT_EQ(Focused(), "Volume");
  Key(KeyCode::Right);
  Key(KeyCode::Right);
  Key(KeyCode::Left);
  EXPECT_NEAR(Get<Slider>("Canvas/Volume").value(), 0.1f, 1e-5f);
  EXPECT_EQ(Focused(), "Volume");
}

TEST_F(FocusTest, ADialogKeepsTheFocusAndGivesItBackWhenItCloses) {
  Key(KeyCode::Down);
  At("Canvas/Dialog").SetActive(true);
  Frames();
  // The buttons under the shade cannot be reached: the focus went on to the dialog's button.
  EXPECT_EQ(Focused(), "Ok");
  for (KeyCode k : {KeyCode::Left, KeyCode::Up, KeyCode::Right, KeyCode::Down}) {
    Key(k);
    EXPECT_EQ(Focused(), "Ok");
  }
  At("Canvas/Dialog").SetActive(false);
  Frames();
  EXPECT_EQ(Focused(), "B");
}

}  // namespace
