/*
 * A box collider whose size holds full edge lengths, one unit by default.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
  COMPONENT(BoxCollider)
 public:
  Vector3 size = {1, 1, 1};
  ColliderShape shape() const override;
};

}  // namespace platform
