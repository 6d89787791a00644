#pragma once
// A missile or water drop of a promo scene: it homes on the object tagged "cutsceneenemy" as the
// cut-scene projectiles do, and on its first hit removes itself and the object hit.
//
// Scene: the templates of PromoDestroyLevel and PromoRescueWater: a dynamic rigid body without
// gravity and a collider.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/physics/Collision.h"

namespace presentation {

class PromoMissileMove : public platform::Component {
  COMPONENT(PromoMissileMove)
 public:
  // Per run.
  platform::Ref<platform::GameObject> target;
  bool activeAgain = false;  // this projectile has hit

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace presentation
