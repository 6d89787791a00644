#pragma once
// On a panel: tells the host which screen is up (`namber`) whenever the panel is shown.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace frontend {

class ChangeSceneManager : public platform::Component {
  COMPONENT(ChangeSceneManager)
 public:
  int namber = 0;

  void OnEnable() override;
};

}  // namespace frontend
