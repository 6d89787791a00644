/*
 * Turns held keys, gamepad sticks and shoulder buttons into axis values once a frame. BeginFrame
 * works out a value each for roll, pitch and yaw, and Apply writes it, with a Drive per axis
 * remembering whether a reset to 0 is still owed.
 */
#include "platform/ui/DesktopBindings.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"

namespace platform {

DesktopBindings::DesktopBindings() {
  if (Engine::HasCurrent()) Engine::Current().GetOrCreateModule<InputSystem>();
}

void DesktopBindings::Apply(const std::string& axis, float value, Drive& drive) {
  if (value != 0) {
    Input::SetAxis(axis, value);
    drive.active = true;
  } else if (drive.active) {
    // Only the first zero after use is written; repeating it on later frames would overwrite what
    // the on-screen controls set.
    Input::SetAxis(axis, 0);
    drive.active = false;
  }
}

void DesktopBindings::BeginFrame() {
  EventSystem* events = EventSystem::Find();
  // While a text field is selected, typed letters must not steer; sticks and gamepad buttons still
  // do.
  const bool keys = !(events && events->wantsTextInput());
  auto held = [keys](const std::vector<KeyCode>& codes) {
    if (!keys) return false;
    for (KeyCode k : codes)
      if (Input::GetKey(k)) return true;
    return false;
  };
  auto stick = [](const char* name) { return Mathf::Clamp(Input::GetAxis(name), -1.0f, 1.0f); };
  auto pair = [&](const std::vector<KeyCode>& plus, const std::vector<KeyCode>& minus, const char* padAxis) {
    // Opposite keys held together give 1 - 1 = 0, and the stick then decides.
    const float key = (held(plus) ? 1.0f : 0.0f) - (held(minus) ? 1.0f : 0.0f);
    return key != 0 ? key : stick(padAxis);
  };
  auto button = [](const std::string& name) { return !name.empty() && Input::GetButton(name); };
  Apply(rollAxis, pair(rollRightKeys, rollLeftKeys, "Gamepad LX"), roll_);
  Apply(pitchAxis, pair(pitchUpKeys, pitchDownKeys, "Gamepad LY"), pitch_);
  // Yaw: Q / E, the right stick, or the shoulder buttons.
  float yaw = pair(yawRightKeys, yawLeftKeys, "Gamepad RX");
  if (yaw == 0) yaw = (button(yawRightButton) ? 1.0f : 0.0f) - (button(yawLeftButton) ? 1.0f : 0.0f);
  Apply(yawAxis, yaw, yaw_);

  if (Input::GetButtonDown("Gamepad Back")) Input::FeedKey(KeyCode::Escape, true);
  if (Input::GetButtonUp("Gamepad Back")) Input::FeedKey(KeyCode::Escape, false);
}

}  // namespace platform
