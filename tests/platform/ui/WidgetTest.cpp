/*
 * Drives a slider and a text field with synthetic pointer, key and text input and checks what they
 * show and report. Each test loads a JSON scene, acts through UiEvents or Input, then reads the
 * widget and the lists kept by the probe on the Menu object. Fed text and keys need a frame to
 * take effect, while pointer actions and SetValue are checked at once.
 */
#include "UiTestSupport.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"

using namespace platform;
using uitest::UiTest;

namespace {

// A 400-unit slider across the middle of a 1280x720 screen (x 440..840): its handle slides in
// Area, which fills the slider. The first action takes the slider's value, the second its own.
constexpr const char* kSlider = R"({"objects": [
  {"name": "Menu", "components": [{"type": "MenuProbe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Volume", "components": [{"type": "RectTransform", "sizeDelta": [400, 40]}, {"type": "Image"},
      {"type": "Slider", "fillRect": "Canvas/Volume/Fill", "handleRect": "Canvas/Volume/Area/Handle", "maxValue": %MAX%,
       "wholeNumbers": %WHOLE%, "onValueChanged": [{"target": "Menu", "method": "SetVolume"},
                                                 {"target": "Menu", "method": "SetVolume", "arg": -1}]}],
     "children": [
      {"name": "Fill", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]}, {"type": "Image"}]},
      {"name": "Area", "children": [
        {"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": [20, 0]}, {"type": "Image"}]}]}]}]}]})";

// Fills the two placeholders, which are 5 and 7 characters long. The arguments go in as raw JSON,
// so 10 becomes a number and true a boolean.
std::string SliderScene(const char* max, const char* whole) {
  std::string s = kSlider;
  s.replace(s.find("%MAX%"), 5, max);
  s.replace(s.find("%WHOLE%"), 7, whole);
  return s;
}

TEST_F(UiTest, ASliderPassesItsValueToActionsWithoutAnArgumentOfTheirOwn) {
  Load(SliderScene("1", "false"));
  Slider& slider = Get<Slider>("Canvas/Volume");

  slider.SetValue(0.25f);
  // One change runs both actions in scene order: the first passes 0.25, the second its own -1.
  EXPECT_EQ(Menu().values, (std::vector<float>{0.25f, -1.0f}));
  EXPECT_FLOAT_EQ(Get<RectTransform>("Canvas/Volume/Fill").anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(Get<RectTransform>("Canvas/Volume/Area/Handle").anchorMin.x, 0.25f);

  // Pressing three quarters along the track jumps there; the same value again reports nothing.
  Menu().values.clear();
  // The track starts at x 440 and is 400 wide, so 740 gives 300 / 400 = 0.75.
  UiEvents::Click({740, 360});
  EXPECT_NEAR(slider.value(), 0.75f, 1e-5f);
  ASSERT_EQ(Menu().values.size(), 2u);
  EXPECT_NEAR(Menu().values[0], 0.75f, 1e-5f);
  slider.SetValue(slider.value());
  EXPECT_EQ(Menu().values.size(), 2u);

  // Grabbing the handle off-centre and dragging keeps the offset; past the end it stops at 1.
  UiEvents::Drag({745, 360}, {785, 360});
  // The handle's centre is at 740, so the grab at 745 is 5 off. At 785 the centre is therefore at
  // 780, and 340 / 400 = 0.85.
  EXPECT_NEAR(slider.value(), 0.85f, 1e-4f);
  UiEvents::Drag({785, 360}, {1200, 360});
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
}

TEST_F(UiTest, AWholeNumberSliderRoundsToItsSteps) {
  Load(SliderScene("10", "true"));
  // 73 percent of a range of 10 is 7.3, which rounds to 7.
  UiEvents::Click({440 + 0.73f * 400, 360});
  EXPECT_FLOAT_EQ(Get<Slider>("Canvas/Volume").value(), 7.0f);
  EXPECT_FLOAT_EQ(Menu().values.at(0), 7.0f);
}

constexpr const char* kAgeField = R"({"objects": [
  {"name": "Menu", "components": [{"type": "MenuProbe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Age", "components": [{"type": "RectTransform", "sizeDelta": [200, 50]}, {"type": "Image"},
      {"type": "InputField", "contentType": "IntegerNumber", "characterLimit": 2, "textComponent": "Canvas/Age/Text",
       "placeholder": "Canvas/Age/Hint", "onValueChanged": [{"target": "Menu", "method": "TextChanged"}],
       "onEndEdit": [{"target": "Menu", "method": "EndEdit"}]}],
     "children": [{"name": "Text", "components": [{"type": "Text"}]},
                  {"name": "Hint", "components": [{"type": "Text", "text": "Age"}]}]}]}]})";

TEST_F(UiTest, TheAgeFieldTakesDigitsOnlyUpToItsLimit) {
  Load(kAgeField);
  InputField& age = Get<InputField>("Canvas/Age");
  Frames();

  // Nothing has focus yet, so this text must be dropped and not kept for the later tap.
  Input::FeedText("7");
  Frames();
  EXPECT_EQ(age.text(), "") << "typing reaches only a focused field";

  ASSERT_TRUE(UiEvents::Tap(At("Canvas/Age")));
  EXPECT_TRUE(age.isFocused());
  EXPECT_TRUE(EventSystem::Current()->wantsTextInput());
  Input::FeedText("4a-");
  Frames();
  // The limit of 2 leaves room for one more digit after the 4, so the 7 is dropped.
  Input::FeedText("27");
  Frames();
  EXPECT_EQ(age.text(), "42");
  EXPECT_EQ(Get<Text>("Canvas/Age/Text").text, "42");
  EXPECT_FALSE(Get<Text>("Canvas/Age/Hint").enabled());

  Input::FeedKey(KeyCode::Backspace, true);
  Frames();
  Input::FeedKey(KeyCode::Backspace, false);
  Input::FeedKey(KeyCode::Return, true);
  Frames();
  EXPECT_EQ(age.text(), "4");
  EXPECT_FALSE(age.isFocused());
  // Only changes of the text are reported: the rejected characters add no entries, and neither
  // does Return.
  EXPECT_EQ(Menu().texts, (std::vector<std::string>{"4", "42", "4"}));
  EXPECT_EQ(Menu().edits, std::vector<std::string>{"4"});

  // Text set by code obeys the same rules.
  age.SetText("a1b2c3");
  EXPECT_EQ(age.text(), "12");
}

TEST_F(UiTest, APressElsewhereEndsTheEdit) {
  Load(kAgeField);
  UiEvents::Tap(At("Canvas/Age"));
  Input::FeedText("9");
  Frames();
  // The click lies outside the field, and losing focus this way must report the edit just as
  // Return does.
  UiEvents::Click({50, 50});
  EXPECT_FALSE(Get<InputField>("Canvas/Age").isFocused());
  EXPECT_EQ(Menu().edits, std::vector<std::string>{"9"});
}

}  // namespace
