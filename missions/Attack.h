#pragma once
// A tap-to-fire laser: every press of the main pointer button (or a touch) flashes a line from
// `laserStartPoint` 50 units along the prop's nose; a hit shows a damage number and takes it off
// the target's Health (one shot in three a critical 10000), a miss shows "miss".
//
// Scene: on the shooter with a LineRenderer of 2 points; `laserStartPoint`, `layerMask`.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Routine.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/LineRenderer.h"

namespace missions {

class Attack : public platform::Component {
  COMPONENT(Attack)
 public:
  static constexpr float kRange = 50;

  platform::Ref<platform::Transform> laserStartPoint;
  int layerMask = ~0;

  // Per run.
  platform::Ref<platform::LineRenderer> lr;
  platform::RaycastHit hit;

  void Start() override;
  void Update() override;
  platform::Routine StartLaser();
};

}  // namespace missions
