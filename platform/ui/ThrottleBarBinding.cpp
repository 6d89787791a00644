/*
 * Turns held keys, gamepad triggers and the mouse wheel into changes of the Scrollbar on the same
 * object. Each Update either cuts the bar to 0 or sums the inputs into one delta and applies it
 * through SetValue.
 */
#include "platform/ui/ThrottleBarBinding.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyNames.h"
#include "platform/ui/Scrollbar.h"

namespace platform {

REGISTER_COMPONENT(ThrottleBarBinding) {
  t.Field("rate", &ThrottleBarBinding::rate).Field("scrollStep", &ThrottleBarBinding::scrollStep);
}

namespace {

// Names that KeyNames doesn't know are dropped, so the result can be shorter than the input or
// empty.
std::vector<KeyCode> Codes(const std::vector<std::string>& names) {
  std::vector<KeyCode> out;
  for (const std::string& n : names)
    if (auto code = KeyNames::Find(n)) out.push_back(*code);
  return out;
}

bool AnyHeld(const std::vector<KeyCode>& keys) {
  for (KeyCode k : keys)
    if (Input::GetKey(k)) return true;
  return false;
}

bool AnyDown(const std::vector<KeyCode>& keys) {
  for (KeyCode k : keys)
    if (Input::GetKeyDown(k)) return true;
  return false;
}

}  // namespace

// Replaces all the bindings at once, defaults included; an empty list or button name leaves that
// input unbound.
void ThrottleBarBinding::SetKeys(const std::vector<std::string>& raise, const std::vector<std::string>& lower,
                                 const std::vector<std::string>& cut, std::string cutGamepadButton) {
  raiseKeys_ = Codes(raise);
  lowerKeys_ = Codes(lower);
  cutKeys_ = Codes(cut);
  cutButton_ = std::move(cutGamepadButton);
}

void ThrottleBarBinding::Update() {
  Scrollbar* bar = GetComponent<Scrollbar>();
  if (!bar || !bar->isActiveAndEnabled() || !bar->IsInteractable() || Time::deltaTime() <= 0) return;
  EventSystem* events = EventSystem::Find();
  float push = 0;
  if (!(events && events->wantsTextInput())) {
    if (AnyHeld(raiseKeys_)) push += 1;
    if (AnyHeld(lowerKeys_)) push -= 1;
  }
  push += Input::GetAxis("Gamepad RT") - Input::GetAxis("Gamepad LT");
  const bool typing = events && events->wantsTextInput();
  if ((!typing && AnyDown(cutKeys_)) || (!cutButton_.empty() && Input::GetButtonDown(cutButton_))) {
    // Cutting wins over raising: the return skips this frame's delta.
    bar->SetValue(0);
    return;
  }
  // Push is a speed and is scaled by time, while a wheel notch is a fixed step. With rate 0.5, a
  // raise key held for a 0.02 s frame adds 0.01.
  const float delta = push * rate * Time::deltaTime() + Input::mouseScrollDelta().y * scrollStep;
  if (delta != 0) bar->SetValue(bar->value() + delta);
}

}  // namespace platform
