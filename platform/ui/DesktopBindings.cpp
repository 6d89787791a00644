/*
 * Samples keys and gamepad at the start of a frame, reduces each pair of directions to one signed
 * value and hands it to Apply, which writes the Input axis. Each axis has its own Drive flag, kept
 * between frames, so that letting go is noticed.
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

// An idle control writes one zero and then leaves the axis alone; without the flag it would
// overwrite other writers every frame.
void DesktopBindings::Apply(const std::string& axis, float value, Drive& drive) {
  if (value != 0) {
    Input::SetAxis(axis, value);
    drive.active = true;
  } else if (drive.active) {
    Input::SetAxis(axis, 0);
    drive.active = false;
  }
}

void DesktopBindings::BeginFrame() {
  EventSystem* events = EventSystem::Find();
  const bool keys = !(events && events->wantsTextInput());
  auto held = [keys](KeyCode a, KeyCode b) { return keys && (Input::GetKey(a) || Input::GetKey(b)); };
  auto stick = [](const char* name) { return Mathf::Clamp(Input::GetAxis(name), -1.0f, 1.0f); };
  auto pair = [&](KeyCode plusA, KeyCode plusB, KeyCode minusA, KeyCode minusB, const char* padAxis) {
    const float key = (held(plusA, plusB) ? 1.0f : 0.0f) - (held(minusA, minusB) ? 1.0f : 0.0f);
    // Opposite keys cancel and leave the axis to the stick: D and A together give 1 - 1 = 0.
    return key != 0 ? key : stick(padAxis);
  };
  Apply(rollAxis, pair(KeyCode::Right, KeyCode::D, KeyCode::Left, KeyCode::A, "Gamepad LX"), roll_);
  Apply(pitchAxis, pair(KeyCode::Up, KeyCode::W, KeyCode::Down, KeyCode::S, "Gamepad LY"), pitch_);
  // Yaw: Q / E, the right stick, or the shoulder buttons.
  float yaw = pair(KeyCode::E, KeyCode::E, KeyCode::Q, KeyCode::Q, "Gamepad RX");
  if (yaw == 0) yaw = (Input::GetButton("Gamepad RB") ? 1.0f : 0.0f) - (Input::GetButton("Gamepad LB") ? 1.0f : 0.0f);
  Apply(yawAxis, yaw, yaw_);

  if (Input::GetButtonDown("Gamepad Back")) Input::FeedKey(KeyCode::Escape, true);
  if (Input::GetButtonUp("Gamepad Back")) Input::FeedKey(KeyCode::Escape, false);
}

}  // namespace platform
