#pragma once
#include <vector>

#include "platform/core/Vector3.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  Vector3 point;
  Vector3 normal;  // points from the other collider towards the receiver
};

// What OnCollisionEnter receives: everything is about the other side of the contact.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // its object
  Rigidbody* rigidbody = nullptr;    // its rigid body, if any
  // The other side's velocity minus the receiver's, just before the step that made the contact.
  Vector3 relativeVelocity;
  std::vector<ContactPoint> contacts;
};

}  // namespace platform
