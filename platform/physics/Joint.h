#pragma once
// Base of the joints: it ties the rigid body on its own object to connectedBody (or to the world
// when that is empty). anchor and axis are in the own object's local space.
#include "platform/core/ComponentType.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;

class Joint : public Component {
  COMPONENT(Joint)
 public:
  Ref<Rigidbody> connectedBody;
  Vector3 anchor;
  Vector3 axis = {1, 0, 0};
  bool enableCollision = false;  // whether the two bodies still collide with each other

  enum class Kind { Hinge, Character };
  virtual Kind kind() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  PhysicsWorld* world_ = nullptr;
};

}  // namespace platform
