#pragma once
// Receives the host's messages: while enabled its object is the host's receiver, and the host's
// "RewardSuccess" runs the callback of the bridge's last video request.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace services {

class RewardNode : public platform::Component {
  COMPONENT(RewardNode)
 public:
  void OnEnable() override;
  void OnDisable() override;
  void RewardSuccess();
};

}  // namespace services
