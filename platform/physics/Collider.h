#pragma once
// Base of the shapes that collide. A collider without a rigid body above it is static (it moves
// with its transform when game code moves it); one under a rigid body is part of that body.
// Triggers report overlaps instead of colliding.
#include "platform/core/ComponentType.h"
#include "platform/physics/ColliderShape.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
  COMPONENT(Collider)
 public:
  bool isTrigger = false;
  Vector3 center;  // local offset of the shape

  // Nearest Rigidbody on this object or an ancestor.
  Rigidbody* attachedRigidbody() const;
  virtual ColliderShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  PhysicsWorld* world_ = nullptr;
};

}  // namespace platform
