#pragma once
// A body moved by the physics world. Its colliders are the colliders on its object and on
// descendants that have no rigid body of their own. Forces are gathered between steps and applied
// by the next physics step; drag is applied by the step as v <- v * max(0, 1 - drag * dt).
#include "platform/core/ComponentType.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace platform {

class PhysicsWorld;

class Rigidbody : public Component {
  COMPONENT(Rigidbody)
 public:
  float mass = 1;            // kg
  float drag = 0;            // 1/s, linear
  float angularDrag = 0.05f; // 1/s, angular
  bool useGravity = true;
  bool isKinematic = false;  // moved by MovePosition or its transform, never by forces
  int constraints = RigidbodyConstraints::None;
  Vector3 centerOfMass;      // local, relative to the object's origin

  void SetMass(float value) { mass = value; }
  void SetDrag(float value) { drag = value; }
  void SetAngularDrag(float value) { angularDrag = value; }
  void SetKinematic(bool value) { isKinematic = value; }
  void SetUseGravity(bool value) { useGravity = value; }
  void SetConstraints(int bits) { constraints = bits; }
  int GetConstraints() const { return constraints; }

  Vector3 velocity() const { return velocity_; }                 // m/s
  void SetVelocity(Vector3 v);
  Vector3 angularVelocity() const { return angularVelocity_; }   // rad/s about world axes
  void SetAngularVelocity(Vector3 w);
  // The pose of the last step (the transform's pose before the first one).
  Vector3 position() const;
  Quaternion rotation() const;
  // The centre of mass in world space.
  Vector3 worldCenterOfMass() const;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vector3 localTorque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
  // Falls off linearly from full force at the explosion to none at radius (radius 0: no falloff),
  // along the line from the explosion, lowered by upwardsModifier, to the centre of mass.
  void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  // Kinematic bodies travel there during the next step; others are placed there by it.
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion q);
  Vector3 GetPointVelocity(Vector3 worldPoint) const;
  void WakeUp();
  void Sleep();
  bool IsSleeping() const { return sleeping_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class BulletWorld;

  // Gathered since the last step, in world space.
  Vector3 force_, acceleration_, impulse_, velocityChange_;
  Vector3 torque_, angularAcceleration_, angularImpulse_, angularVelocityChange_;
  bool hasPendingForces_ = false;
  Vector3 velocity_, angularVelocity_;
  bool hasMovePosition_ = false, hasMoveRotation_ = false;
  Vector3 movePosition_;
  Quaternion moveRotation_;
  bool posed_ = false;  // the world has stepped it at least once
  Vector3 position_;
  Quaternion rotation_;
  bool sleeping_ = false;
  bool wakeRequested_ = false, sleepRequested_ = false;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace platform
