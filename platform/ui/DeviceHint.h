#pragma once
// A hint that names the controls of the device the player used last: on a Text, shows
// `keyboard` after a key press or a mouse click, `gamepad` after a gamepad button or stick, and
// `touch` after a touch (the keyboard's when `touch` is empty, or before anything was used).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {

class DeviceHint : public Component {
  COMPONENT(DeviceHint)
 public:
  std::string keyboard;
  std::string gamepad;
  std::string touch;

  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }
  // The hint for the device used last.
  const std::string& Current() const;

 private:
  void Refresh();
};

}  // namespace platform
