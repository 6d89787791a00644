#pragma once
// The craft's splash sensor: a ray of 6 units along its own forward axis; while it meets the
// water (a collider tagged "lb_groundTarget") a splash is left behind every 0.09 s, unless the
// level has failed.
//
// Scene: a child of the player craft looking down at the water; `Waves` is the splash template.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace missions {

class CheckWaterBubblesCreationRayCast : public platform::Component {
  COMPONENT(CheckWaterBubblesCreationRayCast)
 public:
  static constexpr float kReach = 6;
  static constexpr float kSplashEvery = 0.09f;
  static constexpr float kSplashLifetime = 2;

  platform::Ref<platform::GameObject> Waves;

  // Per run.
  platform::Ref<platform::GameObject> player;  // tagged "Player"
  bool controlUpdate = false;                  // the splash is cooling down

  void Start() override;
  void Update() override;
  void ControlEveryThingDelay();
};

}  // namespace missions
