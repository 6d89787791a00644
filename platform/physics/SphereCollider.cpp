/*
 * Describes the sphere as a ColliderShape, built from the current center and radius on each call.
 */
#include "platform/physics/SphereCollider.h"

namespace platform {

REGISTER_COMPONENT(SphereCollider) { t.Base<Collider>().Field("radius", &SphereCollider::radius); }

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

}  // namespace platform
