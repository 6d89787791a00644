/*
 * Registers the capsule's fields by name and copies them as they are into a ColliderShape; height
 * isn't raised to 2 * radius here.
 */
#include "platform/physics/CapsuleCollider.h"

namespace platform {

REGISTER_COMPONENT(CapsuleCollider) {
  t.Base<Collider>()
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.direction = direction;
  return s;
}

}  // namespace platform
