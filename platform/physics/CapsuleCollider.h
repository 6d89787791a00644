#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// A cylinder with round ends; height is measured end to end and is at least 2 * radius.
class CapsuleCollider : public Collider {
  COMPONENT(CapsuleCollider)
 public:
  float radius = 0.5f;
  float height = 2;
  int direction = 1;  // 0 x, 1 y, 2 z
  ColliderShape shape() const override;
};

}  // namespace platform
