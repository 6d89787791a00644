/*
 * Picks a string by the last input device and copies it to the Text on the same object.
 */
#include "platform/ui/DeviceHint.h"

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Text.h"

namespace platform {

REGISTER_COMPONENT(DeviceHint) {
  t.Field("keyboard", &DeviceHint::keyboard).Field("gamepad", &DeviceHint::gamepad).Field("touch", &DeviceHint::touch);
}

const std::string& DeviceHint::Current() const {
  switch (Input::lastDevice()) {
    case InputDevice::Gamepad:
      // An empty gamepad text falls back to the keyboard one as well.
      return gamepad.empty() ? keyboard : gamepad;
    case InputDevice::Touch:
      return touch.empty() ? keyboard : touch;
    default:
      return keyboard;
  }
}

void DeviceHint::Refresh() {
  Text* text = GetComponent<Text>();
  if (!text) return;
  const std::string& hint = Current();
  // Assigns only on a difference, sparing a string copy each frame.
  if (text->text != hint) text->text = hint;
}

}  // namespace platform
