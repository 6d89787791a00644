#pragma once
// The tether of a carried load: put on the load. When the load ends up 10 units or more from the
// player craft the craft counts as crashed and, unless the level is already won, the level fails.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace flight {

class BalancingCraft : public platform::Component {
  COMPONENT(BalancingCraft)
 public:
  static constexpr float kTetherLength = 10;

  platform::Ref<platform::GameObject> player;  // the object tagged "Player", found at start
  float distance = 0;                          // from the craft, this frame

  void Start() override;
  void Update() override;
};

}  // namespace flight
