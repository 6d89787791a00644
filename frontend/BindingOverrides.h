#pragma once
// The player's key and gamepad-button choices (the second settings page) put into the gameplay
// scene when it starts: the bindings of the on-screen buttons that name a bindable action, the
// steering and rudder keys of the desktop bindings, and the throttle keys. Actions the player
// left alone keep the scene's bindings.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace frontend {

class BindingOverrides : public platform::Component {
  COMPONENT(BindingOverrides)
 public:
  std::vector<std::string> defaultKeys, defaultPads;  // as the keys tab's, one per action from 1
  std::vector<int> groups;

  void Awake() override;
  void Apply();
};

}  // namespace frontend
