/*
 * Turns the held state of two keys and a gamepad button into single press and release steps.
 * Update compares what Pressed reads with held_ and calls Down or Up only when they differ, while
 * armed_ blocks both until the inputs have been seen up. Down and Up then drive either the virtual
 * button or the object's own pointer press.
 */
#include "platform/ui/KeyBinding.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyNames.h"

namespace platform {

REGISTER_COMPONENT(KeyBinding) {
  t.Field("key", &KeyBinding::key)
      .Field("altKey", &KeyBinding::altKey)
      .Field("gamepadButton", &KeyBinding::gamepadButton)
      .Field("virtualButton", &KeyBinding::virtualButton)
      .Field("action", &KeyBinding::action);
}

void KeyBinding::Awake() {
  // Each binding presses with a pointer of its own, so two held keys do not release each other.
  static int next = -100;
  // Ids run -100, -101 and so on, clear of the mouse (-1), scripted presses (-2) and fingers (0
  // and up).
  pointerId_ = next--;
  ResolveKeys();
}

void KeyBinding::SetKeys(std::string newKey, std::string newAltKey, std::string newGamepadButton) {
  // Ends a running press without a click, so changing keys does not trigger the button.
  if (held_) Up(false);
  key = std::move(newKey);
  altKey = std::move(newAltKey);
  gamepadButton = std::move(newGamepadButton);
  ResolveKeys();
  armed_ = !Pressed();
}

void KeyBinding::ResolveKeys() {
  keyCode_.reset();
  altKeyCode_.reset();
  auto find = [this](const std::string& name, std::optional<KeyCode>& code) {
    if (name.empty()) return;
    code = KeyNames::Find(name);
    if (!code) Log::Warning("KeyBinding on '" + gameObject().Path() + "': unknown key '" + name + "'");
  };
  find(key, keyCode_);
  find(altKey, altKeyCode_);
}

bool KeyBinding::Pressed() const {
  EventSystem* events = EventSystem::Find();
  const bool typing = events && events->wantsTextInput();
  auto keyDown = [typing](const std::optional<KeyCode>& code) { return code && !typing && Input::GetKey(*code); };
  // One source is enough, so passing from key to altKey without a gap stays one press. The gamepad
  // button counts even during typing.
  return keyDown(keyCode_) || keyDown(altKeyCode_) || (!gamepadButton.empty() && Input::GetButton(gamepadButton));
}

void KeyBinding::OnEnable() { armed_ = !Pressed(); }

void KeyBinding::Update() {
  const bool down = Pressed();
  if (!armed_) {
    armed_ = !down;
    return;
  }
  if (down && !held_) Down();
  else if (!down && held_) Up(true);
}

void KeyBinding::OnDisable() {
  if (held_) Up(false);
}

void KeyBinding::Down() {
  held_ = true;
  if (!virtualButton.empty()) {
    Input::PressButton(virtualButton);
    return;
  }
  if (EventSystem* events = EventSystem::Current()) events->PressObject(gameObject(), pointerId_);
}

// virtualButton must stay the same during a hold, because its value now decides which press is
// ended.
void KeyBinding::Up(bool click) {
  held_ = false;
  if (!virtualButton.empty()) {
    Input::ReleaseButton(virtualButton);
    return;
  }
  if (EventSystem* events = EventSystem::Find()) events->ReleaseObject(pointerId_, click);
}

}  // namespace platform
