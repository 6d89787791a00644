/*
 * Registers the box's size as a component field and describes the box, still unscaled, for shape
 * building.
 */
#include "platform/physics/BoxCollider.h"

namespace platform {

REGISTER_COMPONENT(BoxCollider) { t.Base<Collider>().Field("size", &BoxCollider::size); }

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center;
  s.size = size;
  return s;
}

}  // namespace platform
