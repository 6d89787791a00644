/*
 * Collects what game code asks of a rigid body between physics steps. Forces, moves and sleep or
 * wake requests are only recorded in members, which BulletWorld, a friend class, can read and
 * write; nothing here moves the body itself. The position and rotation getters read the stored
 * pose once posed_ is set, and the centre of mass, relative forces and point velocities build on
 * them.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

REGISTER_COMPONENT(Rigidbody) {
  t.Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("constraints", &Rigidbody::constraints)
      .Field("centerOfMass", &Rigidbody::centerOfMass)
      .Method("SetKinematic", &Rigidbody::SetKinematic)
      .Method("SetUseGravity", &Rigidbody::SetUseGravity)
      .Method("WakeUp", &Rigidbody::WakeUp)
      .Method("Sleep", &Rigidbody::Sleep);
}

void Rigidbody::OnEnable() {
  world_ = &PhysicsWorld::Current();
  world_->Add(*this);
}

void Rigidbody::OnDisable() {
  // The stored world is used rather than Current(), so the body leaves the world it joined; null
  // makes a repeated call harmless.
  if (world_) world_->Remove(*this);
  world_ = nullptr;
}

// Replaces the velocity at once, so velocity() returns the new value even before the next step.
void Rigidbody::SetVelocity(Vector3 v) {
  velocity_ = v;
  wakeRequested_ = true;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  angularVelocity_ = w;
  wakeRequested_ = true;
}

// Once posed_ is set the stored pose wins, so moving the transform does not change this result
// until position_ is written again.
Vector3 Rigidbody::position() const { return posed_ ? position_ : transform().position(); }
Quaternion Rigidbody::rotation() const { return posed_ ? rotation_ : transform().rotation(); }

Vector3 Rigidbody::worldCenterOfMass() const {
  // The local offset is scaled, then rotated, then moved: an offset of (0, 1, 0) at scale 2
  // without rotation lies 2 above position().
  return position() + rotation() * Vector3::Scale(centerOfMass, transform().lossyScale());
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // Each mode has its own sum, because the modes differ in whether mass and the step's length
  // count; repeated calls in one mode add up.
  switch (mode) {
    case ForceMode::Force: force_ += force; break;
    case ForceMode::Acceleration: acceleration_ += force; break;
    case ForceMode::Impulse: impulse_ += force; break;
    case ForceMode::VelocityChange: velocityChange_ += force; break;
  }
  hasPendingForces_ = true;
}

// Turned into world space now, with the current rotation(); a later turn of the body does not
// redirect it.
void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) { AddForce(rotation() * localForce, mode); }

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: torque_ += torque; break;
    case ForceMode::Acceleration: angularAcceleration_ += torque; break;
    case ForceMode::Impulse: angularImpulse_ += torque; break;
    case ForceMode::VelocityChange: angularVelocityChange_ += torque; break;
  }
  hasPendingForces_ = true;
}

void Rigidbody::AddRelativeTorque(Vector3 localTorque, ForceMode mode) { AddTorque(rotation() * localTorque, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
  AddForce(force, mode);
  // The lever arm runs from the centre of mass: a force of (0, 0, 10) applied 2 along x from it
  // adds a torque of (0, -20, 0). A force through the centre adds none.
  AddTorque(Vector3::Cross(worldPoint - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode) {
  const Vector3 center = worldCenterOfMass();
  const float distance = Vector3::Distance(center, position);
  if (radius > 0 && distance > radius) return;
  // With force 100, radius 10 and distance 4 the scale is 0.6, so 60 is applied. Distance is
  // measured to the real explosion point; upwardsModifier below alters only the direction.
  const float scale = radius > 0 ? 1 - distance / radius : 1;
  Vector3 direction = (center - (position - Vector3::up() * upwardsModifier)).normalized();
  // A centre of mass right on the lowered explosion point gives no direction, so the push goes up.
  if (direction == Vector3::zero()) direction = Vector3::up();
  AddForce(direction * (force * scale), mode);
}

void Rigidbody::MovePosition(Vector3 p) {
  movePosition_ = p;
  hasMovePosition_ = true;
  wakeRequested_ = true;
}

void Rigidbody::MoveRotation(Quaternion q) {
  // Normalised so that a caller's quaternion of another length is still stored as a pure rotation.
  moveRotation_ = Quaternion::Normalize(q);
  hasMoveRotation_ = true;
  wakeRequested_ = true;
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
  return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

// WakeUp and Sleep each cancel the other's request, so the later of the two calls counts.
void Rigidbody::WakeUp() {
  wakeRequested_ = true;
  sleepRequested_ = false;
}

void Rigidbody::Sleep() {
  sleepRequested_ = true;
  wakeRequested_ = false;
}

}  // namespace platform
