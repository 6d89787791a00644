/*
 * Drives the Scrollbar on the same object from keys, gamepad triggers and mouse wheel. Each Update
 * adds the held inputs into one push and applies it as a change of value.
 */
#include "platform/ui/ThrottleBarBinding.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Scrollbar.h"

namespace platform {

REGISTER_COMPONENT(ThrottleBarBinding) {
  t.Field("rate", &ThrottleBarBinding::rate).Field("scrollStep", &ThrottleBarBinding::scrollStep);
}

void ThrottleBarBinding::Update() {
  Scrollbar* bar = GetComponent<Scrollbar>();
  // A zero time step, as in a pause, blocks the wheel and the reset as well.
  if (!bar || !bar->isActiveAndEnabled() || !bar->IsInteractable() || Time::deltaTime() <= 0) return;
  EventSystem* events = EventSystem::Find();
  float push = 0;
  // While a text field has the input, keys are ignored but the gamepad still works.
  if (!(events && events->wantsTextInput())) {
    if (Input::GetKey(KeyCode::PageUp) || Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift)) push += 1;
    if (Input::GetKey(KeyCode::PageDown) || Input::GetKey(KeyCode::LeftControl)) push -= 1;
  }
  push += Input::GetAxis("Gamepad RT") - Input::GetAxis("Gamepad LT");
  const bool typing = events && events->wantsTextInput();
  if ((!typing && Input::GetKeyDown(KeyCode::X)) || Input::GetButtonDown("Gamepad DPadDown")) {
    bar->SetValue(0);
    return;
  }
  // Held input scales with time, the wheel by notches moved.
  const float delta = push * rate * Time::deltaTime() + Input::mouseScrollDelta().y * scrollStep;
  if (delta != 0) bar->SetValue(bar->value() + delta);
}

}  // namespace platform
