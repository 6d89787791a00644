/*
 * Feeds touches, keys, wheel, gamepad and tilt readings into Input, lets frames run, and checks
 * the axes, the throttle bar and the calls that the scene's menu probe recorded. The Controls
 * tests load the HUD below, while the key, gamepad and tilt tests create just the module or
 * component they exercise. Input is shared static state: joystick, touch pad, tilt, keys and
 * gamepad meet in the axes "Mouse X", "Mouse Y" and "Horizontal", so who writes an axis, and when
 * it returns to zero, is what matters. Input is fed first, then a frame runs, then the result is
 * read.
 */
#include <cmath>

#include "UiTestSupport.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/DesktopBindings.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TiltInput.h"

using namespace platform;
using uitest::UiTest;

namespace {

// The flight HUD on a 1280x720 screen at scale 1: the stick centred at (240, 200), the upright
// throttle bar at x 1140 over y 210..510 (its handle covers 60 of the 300 units), two arrow
// buttons writing "Horizontal", a touch pad in the middle, the brake held by Space and the camera
// button clicked by C.
constexpr const char* kHud = R"({"objects": [
  {"name": "Menu", "components": [{"type": "MenuProbe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "HelpOverlay", "panel": "Canvas/Help", "key": "F1",
                                    "gamepadButton": "Gamepad DPadLeft"}], "children": [
    {"name": "Stick", "components": [{"type": "RectTransform", "sizeDelta": [200, 200], "anchoredPosition": [-400, -160]},
      {"type": "Image", "sprite": "generated:circle"}, {"type": "Joystick", "movementRange": 100, "knob": "Canvas/Stick/Knob"}],
     "children": [{"name": "Knob", "components": [{"type": "RectTransform", "sizeDelta": [80, 80]}, {"type": "Image", "raycastTarget": false}]}]},
    {"name": "Throttle", "components": [{"type": "RectTransform", "sizeDelta": [60, 300], "anchoredPosition": [500, 0]},
      {"type": "Image"}, {"type": "Scrollbar", "direction": "BottomToTop", "size": 0.2, "handleRect": "Canvas/Throttle/Area/Handle",
       "onValueChanged": [{"target": "Menu", "method": "SetVolume"}]}, {"type": "ThrottleBarBinding", "rate": 0.5}],
     "children": [{"name": "Area", "children": [
       {"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]}, {"type": "Image"}]}]}]},
    {"name": "Left", "components": [{"type": "RectTransform", "sizeDelta": [80, 80], "anchoredPosition": [-100, 250]},
      {"type": "Image", "sprite": "generated:arrow"}, {"type": "AxisTouchButton", "axisName": "Horizontal", "axisValue": -1}]},
    {"name": "Right", "components": [{"type": "RectTransform", "sizeDelta": [80, 80], "anchoredPosition": [100, 250]},
      {"type": "Image", "sprite": "generated:arrow"}, {"type": "AxisTouchButton", "axisName": "Horizontal", "axisValue": 1}]},
    {"name": "Pad", "components": [{"type": "RectTransform", "sizeDelta": [300, 200]}, {"type": "Image", "color": [1, 1, 1, 0.1]},
      {"type": "TouchPad", "range": 150}]},
    {"name": "Brake", "components": [{"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [0, -250]},
      {"type": "Image"}, {"type": "Button"}, {"type": "KeyBinding", "key": "Space", "gamepadButton": "Gamepad B"},
      {"type": "EventTrigger", "onPointerDown": [{"target": "Menu", "method": "AllButtonControls", "arg": "brake on"}],
                               "onPointerUp": [{"target": "Menu", "method": "AllButtonControls", "arg": "brake off"}]}]},
    {"name": "Camera", "components": [{"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [200, -250]},
      {"type": "Image"}, {"type": "Button", "onClick": [{"target": "Menu", "method": "AllButtonControls", "arg": "camera"}]},
      {"type": "KeyBinding", "key": "C", "altKey": "Return"}]},
    {"name": "Help", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [400, 300]}],
     "children": [{"name": "Keys", "components": [{"type": "Text", "text": ""},
       {"type": "DeviceHint", "keyboard": "Space", "gamepad": "A"}]}]}
  ]}]})";


// Joystick, touch pad and tilt all write this pair of axes. The text names the step in a failure,
// since the reported line lies in this helper.
void ExpectAxes(Vector2 expected, const char* when) {
  EXPECT_NEAR(Input::GetAxis("Mouse X"), expected.x, 1e-4f) << when;
  EXPECT_NEAR(Input::GetAxis("Mouse Y"), expected.y, 1e-4f) << when;
}

class Controls : public UiTest {
 protected:
  // One frame runs after loading, before the first input is fed.
  void SetUp() override {
    Load(kHud);
    Frames();
  }
  // Runs a frame after each phase, so a press and the move after it are not merged into one.
  // Positions are in screen units from the bottom left: an anchoredPosition of (-400, -160) from
  // the centre (640, 360) is (240, 200).
  void Touch(int finger, TouchPhase phase, Vector2 at) {
    Input::FeedTouch(finger, phase, at);
    Frames();
  }
};

TEST_F(Controls, TwoFingersDriveTheJoystickAndTheThrottleBar) {
  Joystick& stick = Get<Joystick>("Canvas/Stick");
  Scrollbar& throttle = Get<Scrollbar>("Canvas/Throttle");

  Touch(0, TouchPhase::Began, {240, 200});
  EXPECT_TRUE(stick.held());
  ExpectAxes({0, 0}, "pressed at the centre");
  // 50 units from the centre, over a movementRange of 100, gives 0.5; the knob moves by the same
  // 50.
  Touch(0, TouchPhase::Moved, {290, 200});
  ExpectAxes({0.5f, 0}, "half the range to the right");
  EXPECT_EQ(Get<RectTransform>("Canvas/Stick/Knob").anchoredPosition, (Vector2{50, 0}));

  // A second finger grabs the throttle handle (value 0: centre at y 240) and pushes it up by half
  // its travel of 240 units, while the first keeps the stick.
  Touch(1, TouchPhase::Began, {1140, 240});
  Touch(1, TouchPhase::Moved, {1140, 360});
  EXPECT_NEAR(throttle.value(), 0.5f, 1e-4f);
  // Guards the back() below, which is undefined on an empty list.
  ASSERT_FALSE(Menu().values.empty());
  EXPECT_NEAR(Menu().values.back(), 0.5f, 1e-4f);
  // The finger is (300, 300) from the centre, a length of about 424. The offset is cut to 100
  // along its direction, which leaves about 70.7 on both axes, or the square root of 0.5.
  Touch(0, TouchPhase::Moved, {540, 500});
  ExpectAxes({std::sqrt(0.5f), std::sqrt(0.5f)}, "beyond the range the stick stops at length 1");

  Touch(1, TouchPhase::Ended, {1140, 360});
  EXPECT_NEAR(throttle.value(), 0.5f, 1e-4f) << "the bar stays where it was let go";
  Touch(0, TouchPhase::Ended, {540, 500});
  ExpectAxes({0, 0}, "released");
  EXPECT_EQ(Get<RectTransform>("Canvas/Stick/Knob").anchoredPosition, (Vector2{0, 0}));
}

TEST_F(Controls, AStickHiddenWhileHeldLetsGo) {
  // 330 - 240 = 90 of 100 units, hence 0.9.
  Touch(0, TouchPhase::Began, {330, 200});
  ExpectAxes({0.9f, 0}, "held near the edge");
  At("Canvas/Stick").SetActive(false);
  // No frame runs between hiding and this check: the axes must be zeroed by the deactivation
  // itself, or the craft would keep turning.
  ExpectAxes({0, 0}, "hidden");
  // The finger is still down and 40 units left of the centre, which would give -0.4 if the stick
  // still followed it.
  Touch(0, TouchPhase::Moved, {200, 200});
  ExpectAxes({0, 0}, "a hidden stick writes nothing");
}

TEST_F(Controls, ArrowButtonsHoldTheirAxisAndHandOverToTheirPartner) {
  Touch(2, TouchPhase::Began, {540, 610});
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
  // Both arrows are now held and the later press wins; the two values are not summed to 0.
  Touch(3, TouchPhase::Began, {740, 610});
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
  // Finger 2 never left the left arrow, so its -1 must come back instead of the axis dropping to
  // 0.
  Touch(3, TouchPhase::Ended, {740, 610});
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
  Touch(2, TouchPhase::Ended, {540, 610});
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST_F(Controls, TheTouchPadFollowsTheSlideFromWhereTheFingerWentDown) {
  Touch(0, TouchPhase::Began, {600, 380});
  // Measured from the touch-down point, not from the pad's centre. The pad covers y 260 to 460, so
  // at y 230 the finger has left it and must still be followed.
  Touch(0, TouchPhase::Moved, {675, 230});
  ExpectAxes({0.5f, -1}, "75 right, 150 down of a 150 range");
  Touch(0, TouchPhase::Ended, {675, 230});
  ExpectAxes({0, 0}, "released");
}

TEST_F(Controls, ThrottleKeysMoveTheBarAndItsActions) {
  Scrollbar& throttle = Get<Scrollbar>("Canvas/Throttle");
  Input::FeedKey(KeyCode::PageUp, true);
  Frames(30);  // half a second at 0.5 per second
  Input::FeedKey(KeyCode::PageUp, false);
  // The frame in which the key is released must add nothing: 0.5 s at 0.5 per second stays 0.25.
  Frames();
  EXPECT_NEAR(throttle.value(), 0.25f, 1e-4f);
  EXPECT_NEAR(Menu().values.back(), 0.25f, 1e-4f);

  // Shift stays down through the pause. The bar moves by scaled time, so ten frames at scale 0
  // change nothing.
  Time::SetTimeScale(0);
  Input::FeedKey(KeyCode::LeftShift, true);
  Frames(10);
  EXPECT_NEAR(throttle.value(), 0.25f, 1e-4f) << "paused";
  Time::SetTimeScale(1);
  // 12 frames at 60 per second are 0.2 s, which adds 0.1 to 0.25.
  Frames(12);
  Input::FeedKey(KeyCode::LeftShift, false);
  Frames();
  EXPECT_NEAR(throttle.value(), 0.35f, 1e-4f);

  Input::FeedKey(KeyCode::PageDown, true);
  // A full second would take 0.5 off 0.35, so the value has to be clamped at 0 rather than reach
  // -0.15.
  Frames(60);
  EXPECT_FLOAT_EQ(throttle.value(), 0.0f) << "the bar stops at its end";
  Input::FeedKey(KeyCode::PageDown, false);

  Input::FeedScroll({0, 3});
  Frames();
  // Starting from 0, three notches give 0.15, which is 0.05 for one notch.
  EXPECT_NEAR(throttle.value(), 0.15f, 1e-4f) << "three wheel notches";
}

TEST_F(Controls, KeysHoldAndClickOnScreenButtons) {
  Input::FeedKey(KeyCode::Space, true);
  Frames();
  EXPECT_EQ(Menu().buttons, std::vector<std::string>{"brake on"});
  EXPECT_TRUE(Get<Button>("Canvas/Brake").isPressed());
  // Holding the key on must not repeat the press; the exact list of two entries below would show a
  // third.
  Frames(5);
  Input::FeedKey(KeyCode::Space, false);
  Frames();
  EXPECT_EQ(Menu().buttons, (std::vector<std::string>{"brake on", "brake off"}));

  Input::FeedKey(KeyCode::C, true);
  Frames();
  Input::FeedKey(KeyCode::C, false);
  Frames();
  EXPECT_EQ(Menu().buttons.back(), "camera");

  // The gamepad button holds the brake too; a hidden button takes no keys.
  Input::PressButton("Gamepad B");
  Frames();
  EXPECT_EQ(Menu().buttons.back(), "brake on");
  Input::ReleaseButton("Gamepad B");
  Frames();
  // The last entry is "brake off" from the gamepad release. It must still be last after C is
  // pressed, as a click of the hidden camera button would append "camera".
  At("Canvas/Camera").SetActive(false);
  Input::FeedKey(KeyCode::C, true);
  Frames();
  Input::FeedKey(KeyCode::C, false);
  Frames();
  EXPECT_EQ(Menu().buttons.back(), "brake off");
}

TEST_F(Controls, ASecondKeyClicksTooAndAKeyHeldWhenAButtonAppearsWaitsForItsRelease) {
  // Return is the camera button's altKey and must click it just as C does.
  Input::FeedKey(KeyCode::Return, true);
  Frames();
  Input::FeedKey(KeyCode::Return, false);
  Frames();
  EXPECT_EQ(Menu().buttons.back(), "camera");

  // Space accepted something that hid the brake; the brake comes back while Space is still down.
  At("Canvas/Brake").SetActive(false);
  // The press arrives while the brake is inactive, so the brake has not seen it when it is shown
  // again.
  Input::FeedKey(KeyCode::Space, true);
  Frames();
  At("Canvas/Brake").SetActive(true);
  Frames(3);
  EXPECT_FALSE(Get<Button>("Canvas/Brake").isPressed()) << "the held key is not a new press";
  // A release and a fresh press are needed before the button reacts to Space.
  Input::FeedKey(KeyCode::Space, false);
  Frames();
  Input::FeedKey(KeyCode::Space, true);
  Frames();
  EXPECT_TRUE(Get<Button>("Canvas/Brake").isPressed());
}

TEST_F(Controls, XOrTheDpadCutTheThrottle) {
  Scrollbar& throttle = Get<Scrollbar>("Canvas/Throttle");
  // Both inputs must cut the throttle within one frame. At the bar's rate of 0.5 per second, a
  // frame would take off less than 0.01 of the 0.8.
  for (bool pad : {false, true}) {
    throttle.SetValue(0.8f);
    if (pad)
      Input::PressButton("Gamepad DPadDown");
    else
      Input::FeedKey(KeyCode::X, true);
    Frames();
    EXPECT_EQ(throttle.value(), 0.0f) << (pad ? "d-pad" : "X");
    EXPECT_EQ(Menu().values.back(), 0.0f) << "the bar's actions run";
    // Releases both inputs, whichever was used, and runs a frame so that the next round begins
    // with nothing held.
    Input::ReleaseButton("Gamepad DPadDown");
    Input::FeedKey(KeyCode::X, false);
    Frames();
  }
}

TEST_F(Controls, TheHelpPanelTogglesAndNamesTheControlsOfTheDeviceUsedLast) {
  Text& keys = Get<Text>("Canvas/Help/Keys");
  // The panel starts inactive, and the key that opens it also makes the keyboard the device used
  // last, hence the hint "Space".
  Input::FeedKey(KeyCode::F1, true);
  Frames();
  EXPECT_TRUE(At("Canvas/Help").activeSelf());
  EXPECT_EQ(keys.text, "Space");
  Input::FeedKey(KeyCode::F1, false);
  Input::SetAxis("Gamepad LX", 0.1f);  // resting in the dead zone's edge is not a use
  Frames();
  EXPECT_EQ(keys.text, "Space");
  Input::SetAxis("Gamepad LX", 0.8f);
  Frames();
  EXPECT_EQ(keys.text, "A");
  // Another control than F1 closes the panel, so both must toggle the same state.
  Input::PressButton("Gamepad DPadLeft");
  Frames();
  EXPECT_FALSE(At("Canvas/Help").activeSelf());
  Input::ReleaseButton("Gamepad DPadLeft");
  // (10, 10) lies on no control: the touch alone changes the device, although the stick is still
  // at 0.8. The panel is closed by now, so Input is asked directly.
  Input::FeedTouch(0, TouchPhase::Began, {10, 10});
  Frames();
  EXPECT_EQ(Input::lastDevice(), InputDevice::Touch);
}

// A key with the axis it must write and the full deflection expected while it is held.
struct KeyAxis {
  KeyCode key;
  const char* axis;
  float value;
};

// Loads no HUD, so no on-screen control competes for the axes.
class DesktopKeys : public UiTest, public ::testing::WithParamInterface<KeyAxis> {};

TEST_P(DesktopKeys, WriteTheJoystickAxesWhileHeldAndZeroOnceWhenLetGo) {
  engine.GetOrCreateModule<DesktopBindings>();
  const KeyAxis& k = GetParam();
  Input::FeedKey(k.key, true);
  Frames();
  EXPECT_EQ(Input::GetAxis(k.axis), k.value);
  Input::FeedKey(k.key, false);
  Frames();
  EXPECT_EQ(Input::GetAxis(k.axis), 0);
  // Afterwards the on-screen controls own the axis again.
  Input::SetAxis(k.axis, 0.3f);
  // If the bindings wrote zero in every idle frame, the 0.3 would be gone after these two.
  Frames(2);
  EXPECT_EQ(Input::GetAxis(k.axis), 0.3f);
}

// The three axes are covered in both directions, with one key for each direction.
INSTANTIATE_TEST_SUITE_P(Keys, DesktopKeys,
                         ::testing::Values(KeyAxis{KeyCode::Right, "Mouse X", 1}, KeyAxis{KeyCode::A, "Mouse X", -1},
                                           KeyAxis{KeyCode::W, "Mouse Y", 1}, KeyAxis{KeyCode::Down, "Mouse Y", -1},
                                           KeyAxis{KeyCode::E, "Horizontal", 1}, KeyAxis{KeyCode::Q, "Horizontal", -1}));

TEST_F(UiTest, GamepadSticksSteerTheSameAxesAndKeysWinOverThem) {
  engine.GetOrCreateModule<DesktopBindings>();
  // No gamepad axis that steers "Mouse Y" is moved in this test, so this value must survive the
  // frames that write the other two axes.
  Input::SetAxis("Mouse Y", 0.4f);  // the on-screen stick's
  Input::SetAxis("Gamepad LX", 0.5f);
  Input::SetAxis("Gamepad RX", -1.0f);
  Frames();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.5f);
  EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.4f) << "a stick at rest writes nothing";
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
  // The stick is still at 0.5. The key replaces its value: the result is -1, not the sum of -0.5.
  Input::FeedKey(KeyCode::Left, true);
  Frames();
  EXPECT_EQ(Input::GetAxis("Mouse X"), -1.0f);
  Input::FeedKey(KeyCode::Left, false);
  // Key and stick are let go in the same frame, and the axis must still end at zero instead of
  // keeping the last -1.
  Input::SetAxis("Gamepad LX", 0);
  Frames();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  // The shoulder buttons yaw when the right stick rests.
  Input::SetAxis("Gamepad RX", 0);
  Input::PressButton("Gamepad RB");
  Frames();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  Input::ReleaseButton("Gamepad RB");
  // One shoulder button takes over from the other within a single frame, so the axis goes straight
  // from 1 to -1.
  Input::PressButton("Gamepad LB");
  Frames();
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
  Input::ReleaseButton("Gamepad LB");
  Frames();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

// An acceleration reading to feed and the axes it must produce.
struct Tilt {
  Vector3 g;
  Vector2 axes;
};

class TiltCases : public UiTest, public ::testing::WithParamInterface<Tilt> {};

TEST_P(TiltCases, TiltFromTheHeldPositionSteers) {
  // Held 30 degrees back from flat when the control comes on: that is neutral.
  const float back = 30 * Mathf::Deg2Rad;
  // Fed before the component exists, because TiltInput takes the reading it finds when it comes on
  // as neutral. For 30 degrees this is (0, -0.5, -0.866).
  Input::FeedAcceleration({0, -std::sin(back), -std::cos(back)});
  Frames();
  GameObject* holder = engine.activeScene().CreateObject("Tilt");
  holder->AddComponent<TiltInput>();  // fullTiltAngle 40
  Input::FeedAcceleration(GetParam().g);
  Frames();
  ExpectAxes(GetParam().axes, "tilted");
  // Switching off must zero the axes at once, without a frame, as with the hidden joystick.
  holder->SetActive(false);
  ExpectAxes({0, 0}, "switched off");
}

// Builds a reading of length 1. With both tilts 0, f is -30 degrees and the result is (0, -0.5,
// -0.866), the same as the neutral reading fed by the test.
Vector3 Held(float sidewaysDeg, float forwardDeg) {
  // Rotated from 30 degrees back by the given tilts.
  const float f = (forwardDeg - 30) * Mathf::Deg2Rad, s = sidewaysDeg * Mathf::Deg2Rad;
  return {std::sin(s), std::cos(s) * std::sin(f), -std::cos(s) * std::cos(f)};
}

// Tilts are divided by the full angle of 40: 20 gives 0.5, -10 gives -0.25 and 10 gives 0.25. A
// tilt of -60 would give -1.5 and must stop at -1.
INSTANTIATE_TEST_SUITE_P(Holds, TiltCases,
                         ::testing::Values(Tilt{Held(0, 0), {0, 0}}, Tilt{Held(20, 0), {0.5f, 0}},
                                           Tilt{Held(-10, 0), {-0.25f, 0}}, Tilt{Held(0, 10), {0, 0.25f}},
                                           Tilt{Held(0, -60), {0, -1}}));

}  // namespace
