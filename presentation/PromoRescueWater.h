#pragma once
// The promo scene of the fire levels: three water drops leave the actor, 2 s after the scene is
// switched on and then every 5 s; after each drop the second and third fires are lit, 3.5 s and
// 7.5 s later.
//
// Scene: on the water bomber's drop point; `water` is a template carrying PromoMissileMove, `fire2`
// and `fire3` are authored off (either may be left out).
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace presentation {

class PromoRescueWater : public platform::Component {
  COMPONENT(PromoRescueWater)
 public:
  platform::Ref<platform::GameObject> water, fire2, fire3;

  // Per run: drops left; it keeps counting below zero, only the first three drop.
  int counter = 3;

  void Start() override;
  void FireMissile();
  void LightFire2();
  void LightFire3();
};

}  // namespace presentation
