#pragma once
// A wheel under a rigid body: a ray along the body's down axis is its suspension (spring and
// damper), and at the contact it drives (motorTorque / radius along the wheel's forward), brakes
// and grips sideways. The wheel's own transform plus center is the top of its travel. The ray
// never sees the body's own colliders, and it also finds ground that has come above the top (the
// suspension then counts as fully compressed and keeps pushing). The grounded wheels of a body are
// solved together with its mass and inertia, so springs of any stiffness hold light and heavy
// bodies alike, each wheel carrying its share of the weight.
#include "platform/core/ComponentType.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;
class Collider;

class WheelCollider : public Component {
  COMPONENT(WheelCollider)
 public:
  float radius = 0.4f;
  float suspensionDistance = 0.3f;  // travel, m
  float suspensionSpring = 35000;   // N/m
  float suspensionDamper = 4500;    // N*s/m
  float motorTorque = 0;            // N*m, positive drives forward
  float brakeTorque = 0;            // N*m, opposes rolling
  float steerAngle = 0;             // degrees about the body's up axis
  Vector3 center;

  // Touching the ground in the last step (within 5 mm of the tyre).
  bool isGrounded() const { return grounded_; }
  float rpm() const { return rpm_; }
  // Where the wheel touched the ground in the last step (valid while grounded).
  Vector3 groundPoint() const { return groundPoint_; }
  Vector3 groundNormal() const { return groundNormal_; }
  Collider* groundCollider() const { return groundCollider_; }
  // How far the suspension is compressed, 0 (extended) .. suspensionDistance + radius.
  float compression() const { return compression_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class BulletWorld;
  bool grounded_ = false;
  float rpm_ = 0;
  float compression_ = 0;
  Vector3 groundPoint_, groundNormal_;
  Collider* groundCollider_ = nullptr;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace platform
