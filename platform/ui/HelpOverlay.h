#pragma once
// Shows and hides a panel of help (the controls) with a key or a gamepad button, from anywhere in
// the scene: put it on an object that stays shown, and point `panel` at the panel. Scene actions
// call Toggle (a "Controls" button of the pause panel). Keys are ignored while an input field
// takes typed text.
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/input/KeyCode.h"

namespace platform {

class HelpOverlay : public Component {
  COMPONENT(HelpOverlay)
 public:
  Ref<GameObject> panel;
  std::string key = "F1";
  std::string gamepadButton;

  void Awake() override;
  void Update() override;
  void Toggle();

 private:
  std::optional<KeyCode> keyCode_;
};

}  // namespace platform
