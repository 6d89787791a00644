#pragma once
// The craft's water-surface sensor: a ray of 3 units along its own down axis; touching the water
// (a collider tagged "lb_groundTarget") fails the level at once.
//
// Scene: a child of the player craft under its belly.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace missions {

class CheckWaterRayCast : public platform::Component {
  COMPONENT(CheckWaterRayCast)
 public:
  static constexpr float kReach = 3;
  void Update() override;
};

}  // namespace missions
