#pragma once
// A target's health for the laser and the explosion props: it starts full; at 0 or below the
// target blows up (its Explosion) and is switched off.
//
// Scene: on a target with an Explosion beside it; `maxHealth`.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace missions {

class Health : public platform::Component {
  COMPONENT(Health)
 public:
  float maxHealth = 100;

  // Per run.
  float currentHealth = 0;

  void Awake() override;
  void DecreaseHealth(float amount);
};

}  // namespace missions
