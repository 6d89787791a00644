/*
 * Turns joint components into Bullet constraints, drives hinge springs and writes hinge angles
 * back to the components. BuildJoint measures the anchor and axes in each body's frame once, keeps
 * them in the JointRecord and makes the constraint from them. DropJoint removes the constraint but
 * leaves those frames, so a rebuilt joint keeps its first rest pose. RunHingeSprings and
 * UpdateJointAngles both get angle and speed from HingeState, which measures against that stored
 * rest rotation, and both skip records that have no constraint.
 */
#include "platform/physics/BulletWorld.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorldShared.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

using namespace bullet;

namespace {

// The result lies in (-pi, pi], so -pi itself becomes pi. Each pass removes one whole turn.
float WrapPi(float a) {
  while (a > Mathf::PI) a -= 2 * Mathf::PI;
  while (a <= -Mathf::PI) a += 2 * Mathf::PI;
  return a;
}

// Signed angle (radians) of the twist part of q about a unit axis.
float TwistAngle(const Quaternion& q, const Vector3& axis) {
  const float along = q.x * axis.x + q.y * axis.y + q.z * axis.z;
  // The doubled atan2 can reach a full turn either way, hence the wrap. It also makes q and -q
  // agree: for 90 degrees, (0.707, 0.707) gives 45 doubled to 90, while (-0.707, -0.707) gives
  // -135 doubled to -270, which wraps to 90.
  return WrapPi(2.0f * std::atan2(along, q.w));
}

// Axes as the columns of a rotation: x along the twist axis, z along the swing axis.
btMatrix3x3 JointBasis(Vector3 twist, Vector3 swing) {
  Vector3 x = twist.normalized();
  Vector3 z = Vector3::ProjectOnPlane(swing, x).normalized();
  if (z == Vector3::zero()) z = Vector3::ProjectOnPlane(std::fabs(x.y) < 0.9f ? Vector3::up() : Vector3::right(), x).normalized();
  Vector3 y = Vector3::Cross(z, x);
  // btMatrix3x3 takes its values row by row, so the axes are interleaved to end up as columns.
  return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Joints.

void BulletWorld::BuildJoint(JointRecord& j) {
  Joint& joint = *j.joint;
  BodyRecord* a = RegisteredBody(joint.GetComponent<Rigidbody>());
  if (!a || !a->built) return;
  Rigidbody* connected = joint.connectedBody.get();
  BodyRecord* b = RegisteredBody(connected);
  // A null connectedBody ties the joint to the world. One that is set but not built yet leaves the
  // joint without a constraint instead of pinning it to the world.
  if (connected && (!b || !b->built)) return;

  if (!j.framed) {
    const Transform& ta = a->rb->transform();
    const Quaternion qa = ta.rotation();
    const Vector3 pivot = ta.TransformPoint(joint.anchor);
    const Vector3 axis = ta.TransformDirection(joint.axis).normalized();
    Vector3 swing = Vector3::up();
    if (joint.kind() == Joint::Kind::Character) swing = ta.TransformDirection(static_cast<CharacterJoint&>(joint).swingAxis);
    // Only position and rotation are taken out, so the pivot keeps world lengths; a Bullet body
    // has no scale.
    j.pivotA = Quaternion::Inverse(qa) * (pivot - ta.position());
    j.axisA = Quaternion::Inverse(qa) * axis;
    j.swingA = Quaternion::Inverse(qa) * swing;
    Quaternion qb = Quaternion::identity();
    if (b) {
      const Transform& tb = b->rb->transform();
      qb = tb.rotation();
      j.pivotB = Quaternion::Inverse(qb) * (pivot - tb.position());
      j.axisB = Quaternion::Inverse(qb) * axis;
      j.swingB = Quaternion::Inverse(qb) * swing;
    } else {
      // The world's frame is the identity, so world values already are local ones.
      j.pivotB = pivot;
      j.axisB = axis;
      j.swingB = swing;
    }
    j.rest = Quaternion::Inverse(qb) * qa;
    j.framed = true;
  }
  btRigidBody& ra = *a->body;
  btRigidBody& rbB = b ? *b->body : btTypedConstraint::getFixedBody();
  // Bullet puts a body's origin at its centre of mass, so the pivots are moved from the
  // transform's origin to that point.
  const Vector3 pivotA = j.pivotA - a->comOffset;
  const Vector3 pivotB = b ? j.pivotB - b->comOffset : j.pivotB;
  if (joint.kind() == Joint::Kind::Hinge) {
    j.constraint = std::make_unique<btHingeConstraint>(ra, rbB, ToBt(pivotA), ToBt(pivotB), ToBt(j.axisA), ToBt(j.axisB), false);
  } else {
    auto& cj = static_cast<CharacterJoint&>(joint);
    // Bullet's twist limit is symmetric: the frame on a is turned to the middle of the range.
    const float middle = (cj.lowTwistLimit + cj.highTwistLimit) * 0.5f;
    // Limits of -20 and 70 give a middle of 25 and a half range of 45. The absolute value accepts
    // swapped limits, and equal limits still get one degree.
    const float twist = std::max(1.0f, std::fabs(cj.highTwistLimit - cj.lowTwistLimit) * 0.5f);
    btTransform frameA(JointBasis(j.axisA, j.swingA), ToBt(pivotA));
    frameA.setBasis(frameA.getBasis() * btMatrix3x3(btQuaternion(btVector3(1, 0, 0), -middle * Mathf::Deg2Rad)));
    btTransform frameB(JointBasis(j.axisB, j.swingB), ToBt(pivotB));
    auto cone = std::make_unique<btConeTwistConstraint>(ra, rbB, frameA, frameB);
    cone->setLimit(std::max(1.0f, std::fabs(cj.swing1Limit)) * Mathf::Deg2Rad,
                   std::max(1.0f, std::fabs(cj.swing2Limit)) * Mathf::Deg2Rad, twist * Mathf::Deg2Rad);
    j.constraint = std::move(cone);
  }
  // Bullet's flag disables collisions between the linked bodies, hence the negation.
  world_->addConstraint(j.constraint.get(), !joint.enableCollision);
  j.a = a;
  j.b = b;
}

void BulletWorld::DropJoint(JointRecord& j) {
  // The world holds a raw pointer, so the constraint must leave it before reset() frees the
  // object.
  if (j.constraint) world_->removeConstraint(j.constraint.get());
  j.constraint.reset();
  j.a = j.b = nullptr;
  pending_ = true;
}

// A constraint refers to both its bodies, so this has to run before a body is destroyed. Records
// stay in joints_, which keeps the loop valid.
void BulletWorld::DropJointsOf(const BodyRecord& b) {
  for (auto& j : joints_)
    if (j->constraint && (j->a == &b || j->b == &b)) DropJoint(*j);
}

// The hinge angle: how far a has turned about the axis relative to b since the joint was made.
static void HingeState(const Quaternion& qa, const Quaternion& qb, const Quaternion& rest, const Vector3& axisB,
                       const Vector3& wa, const Vector3& wb, float& angle, float& speed, Vector3& axisWorld) {
  // The identity at the rest pose, so the angle starts at 0. The turn is expressed in b's frame,
  // which is why it is measured about axisB.
  const Quaternion turn = Quaternion::Inverse(qb) * qa * Quaternion::Inverse(rest);
  angle = TwistAngle(turn, axisB.normalized());
  axisWorld = (qb * axisB).normalized();
  speed = Vector3::Dot(wa - wb, axisWorld);
}

void BulletWorld::RunHingeSprings(float dt) {
  for (auto& jp : joints_) {
    JointRecord& j = *jp;
    if (!j.constraint || j.joint->kind() != Joint::Kind::Hinge) continue;
    auto& hinge = static_cast<HingeJoint&>(*j.joint);
    if (!hinge.useSpring || (hinge.spring == 0 && hinge.damper == 0)) continue;
    const bool bMoves = j.b && !j.b->kinematic;
    if (j.a->kinematic && !bMoves) continue;
    const Quaternion qa = FromBt(j.a->body->getWorldTransform().getRotation());
    const Quaternion qb = j.b ? FromBt(j.b->body->getWorldTransform().getRotation()) : Quaternion::identity();
    const Vector3 wb = j.b ? j.b->rb->angularVelocity_ : Vector3::zero();
    float angle, speed;
    Vector3 axis;
    HingeState(qa, qb, j.rest, j.axisB, j.a->rb->angularVelocity_, wb, angle, speed, axis);
    // Inertia about the hinge line: about the centre of mass plus m r^2 for the offset.
    const btVector3 ax = ToBt(axis);
    const btVector3 pivot = j.a->body->getCenterOfMassTransform() * ToBt(j.pivotA - j.a->comOffset);
    auto inverseAbout = [&](const BodyRecord& b) {
      const float around = ax.dot(b.body->getInvInertiaTensorWorld() * ax);
      if (around <= 0) return 0.0f;
      const btVector3 offset = b.body->getCenterOfMassPosition() - pivot;
      // Squared distance from the centre of mass to the hinge line; the part of the offset along
      // the axis does not count.
      const float r2 = (offset - ax * offset.dot(ax)).length2();
      return 1.0f / (1.0f / around + std::max(b.rb->mass, kMinimumMass) * r2);
    };
    float inverseInertia = j.a->kinematic ? 0 : inverseAbout(*j.a);
    if (bMoves) inverseInertia += inverseAbout(*j.b);
    if (inverseInertia <= 0) continue;
    // Implicit in the spring and damper, so stiff springs on light bodies stay stable.
    const float k = hinge.spring, c = hinge.damper;
    // Wrapping takes the shorter way round: at 170 degrees with a target of -170 the error is -20,
    // not 340.
    const float error = WrapPi(angle - hinge.targetPosition * Mathf::Deg2Rad);
    // Solves for the torque using the angle and speed at the end of the step. With k = 10000, c =
    // 0, dt = 0.02, inverse inertia 10, error 0.1 and no speed, the divisor is 41 and the torque
    // about -24.4. That turns the body back by about 0.098, just short of the target, where the
    // undivided -1000 would overshoot by far.
    const float torque = (-k * error - (k * dt + c) * speed) / (1 + (k * dt * dt + c * dt) * inverseInertia);
    if (!j.a->kinematic) j.a->rb->AddTorque(axis * torque);
    if (bMoves) j.b->rb->AddTorque(axis * -torque);
  }
}

void BulletWorld::UpdateJointAngles() {
  for (auto& jp : joints_) {
    JointRecord& j = *jp;
    if (!j.constraint || j.joint->kind() != Joint::Kind::Hinge) continue;
    const Quaternion qa = FromBt(j.a->body->getWorldTransform().getRotation());
    const Quaternion qb = j.b ? FromBt(j.b->body->getWorldTransform().getRotation()) : Quaternion::identity();
    float angle, speed;
    Vector3 axis;
    HingeState(qa, qb, j.rest, j.axisB, j.a->rb->angularVelocity_, j.b ? j.b->rb->angularVelocity_ : Vector3::zero(),
               angle, speed, axis);
    auto& hinge = static_cast<HingeJoint&>(*j.joint);
    // Components see degrees, while everything above works in radians. Hinges without a spring are
    // updated too.
    hinge.angle_ = angle * Mathf::Rad2Deg;
    hinge.velocity_ = speed * Mathf::Rad2Deg;
  }
}

}  // namespace platform
