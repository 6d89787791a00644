#pragma once
// The promo scene of the missile levels: three missiles leave the actor, 0.2 s after the scene is
// switched on and then every 6 s.
//
// Scene: on the launcher in the promo scene; `missile` is a template carrying PromoMissileMove.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace presentation {

class PromoDestroyLevel : public platform::Component {
  COMPONENT(PromoDestroyLevel)
 public:
  platform::Ref<platform::GameObject> missile;

  // Per run: launches left; it keeps counting below zero, only the first three launch.
  int counter = 3;

  void Start() override;
  void FireMissile();
};

}  // namespace presentation
