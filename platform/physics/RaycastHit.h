#pragma once
#include "platform/core/Vector3.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's rigid body, if any
  Transform* transform = nullptr;  // the rigid body's transform, else the collider's
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

}  // namespace platform
