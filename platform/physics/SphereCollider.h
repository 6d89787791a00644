/*
 * A collider sized by one radius, half a unit unless changed, overriding shape().
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
  COMPONENT(SphereCollider)
 public:
  float radius = 0.5f;
  ColliderShape shape() const override;
};

}  // namespace platform
