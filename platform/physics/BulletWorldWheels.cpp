/*
 * Finds the ground under each wheel and turns it into suspension, drive and brake forces. A first
 * pass casts a ray per wheel and keeps a Probe for those that hit. A second collects the probes of
 * one body, gives them to WheelSolver with the velocities PendingMotion predicts, and queues the
 * resulting forces on the Rigidbody. Step runs this before Integrate, which applies the forces in
 * the same step.
 */
#include "platform/physics/BulletWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorldShared.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelSolver.h"

namespace platform {

using namespace bullet;

namespace {

constexpr float kWheelGrip = 1.0f;    // tyre friction coefficient

}  // namespace

// ---------------------------------------------------------------------------------------------
// Wheels: a ray along the body's down axis per wheel, then the grounded wheels of each body are
// solved together (WheelSolver) and their forces handed to the body for this step.

void BulletWorld::RunWheels(float dt) {
  if (wheels_.empty()) return;
  struct Probe {
    WheelCollider* wheel;
    BodyRecord* body;
    Vector3 top, up;
    float travel;
    RaycastHit hit;
  };
  std::vector<Probe> probes;
  for (auto& w : wheels_) {
    WheelCollider& wheel = *w.wheel;
    BodyRecord* b = RegisteredBody(wheel.gameObject().GetComponentInParent<Rigidbody>());
    // Reset before the checks, so a wheel without a usable body reads as off the ground instead of
    // keeping old contact data.
    wheel.grounded_ = false;
    wheel.groundCollider_ = nullptr;
    wheel.compression_ = 0;
    if (!b || !b->built || b->kinematic) continue;
    // Travel is suspension plus radius, with negative settings counted as 0: 0.3 and 0.4 give 0.7.
    Probe p{&wheel, b, wheel.transform().TransformPoint(wheel.center), b->rb->transform().up(),
            std::max(0.0f, wheel.suspensionDistance) + std::max(0.0f, wheel.radius), {}};
    Options o;
    o.triggers = QueryTriggerInteraction::Ignore;
    o.exclude = b->rb;  // the body's own colliders, wherever its wheels sit
    const int layer = wheel.gameObject().layer();
    o.layerMask = 0;
    for (int l = 0; l < 32; ++l)
      if (!owner_.IgnoresLayerCollision(layer, l)) o.layerMask |= 1 << l;
    // The ray starts a travel's length above the top, so ground that has come above the top (a
    // body that sank, a wheel mounted low) still pushes back instead of being missed from inside.
    const float lift = p.travel;
    if (p.travel > 0 && Raycast(p.top + p.up * lift, -p.up, lift + p.travel + kTouching, o, &p.hit)) {
      // Back to a distance from the top. With travel 0.7, a hit at 1.2 becomes 0.5; one at 0.6
      // becomes -0.1, meaning the ground is above the top.
      p.hit.distance -= lift;
      wheel.grounded_ = true;
      probes.push_back(p);
    } else {
      wheel.rpm_ *= 0.98f;  // spins down in the air
    }
  }

  std::vector<bool> solved(probes.size(), false);
  std::vector<WheelSolver::Wheel> contacts;
  // These point into probes, which must not grow from here on.
  std::vector<const Probe*> group;
  for (size_t first = 0; first < probes.size(); ++first) {
    if (solved[first]) continue;
    BodyRecord& b = *probes[first].body;
    Rigidbody& rb = *b.rb;
    group.clear();
    contacts.clear();
    // Takes every wheel of this body at once: for probes of bodies A, B, A the first round solves
    // 0 and 2, the second solves 1.
    for (size_t i = first; i < probes.size(); ++i)
      if (probes[i].body == &b) {
        solved[i] = true;
        group.push_back(&probes[i]);
      }

    WheelSolver::Body body;
    body.inverseMass = 1.0f / std::max(rb.mass, kMinimumMass);
    const btMatrix3x3& invI = b.body->getInvInertiaTensorWorld();
    for (int r = 0; r < 3; ++r) body.inverseInertia[r] = FromBt(invI.getRow(r));
    const int bits = rb.constraints;
    // A factor of 0 keeps the solver from counting on motion along an axis that PendingMotion
    // would zero anyway.
    body.linearFactor = {bits & FreezePositionX ? 0.0f : 1.0f, bits & FreezePositionY ? 0.0f : 1.0f,
                         bits & FreezePositionZ ? 0.0f : 1.0f};
    body.angularFactor = {bits & FreezeRotationX ? 0.0f : 1.0f, bits & FreezeRotationY ? 0.0f : 1.0f,
                          bits & FreezeRotationZ ? 0.0f : 1.0f};
    body.centerOfMass = FromBt(b.body->getCenterOfMassPosition());
    // Includes gravity and forces queued so far, so the suspension answers them in this step and
    // not one step late.
    PendingMotion(b, dt, body.velocity, body.angularVelocity);

    for (const Probe* p : group) {
      WheelCollider& wheel = *p->wheel;
      const Vector3 n = p->hit.normal;
      const Vector3 steered = Quaternion::AngleAxis(wheel.steerAngle, p->up) * rb.transform().forward();
      Vector3 forward = Vector3::ProjectOnPlane(steered, n).normalized();
      // When the body's forward axis points straight along the ground normal, nothing is left
      // after projection, and its up axis gives the direction instead.
      if (forward == Vector3::zero()) forward = Vector3::ProjectOnPlane(rb.transform().up(), n).normalized();
      WheelSolver::Wheel c;
      c.point = p->hit.point + p->up * wheel.radius;  // the wheel's centre
      c.normal = n;
      c.forward = forward;
      // With travel 0.7 and distance 0.5 this is 0.2. At distance -0.1 it is 0.8, more than the
      // travel; the solver gets that full value, while compression_ below is clamped to 0.7.
      c.compression = p->travel - p->hit.distance;
      c.spring = wheel.suspensionSpring;
      c.damper = wheel.suspensionDamper;
      // Torque over radius gives force at the rim: 400 Nm at 0.4 m is 1000 N. A wheel without
      // radius gets none.
      c.drive = wheel.radius > 0 ? wheel.motorTorque / wheel.radius : 0;
      c.brake = wheel.radius > 0 ? wheel.brakeTorque / wheel.radius : 0;
      c.grip = kWheelGrip;
      contacts.push_back(c);

      const Vector3 v = rb.velocity_ + Vector3::Cross(rb.angularVelocity_, p->hit.point - body.centerOfMass);
      wheel.compression_ = std::clamp(c.compression, 0.0f, p->travel);
      wheel.groundPoint_ = p->hit.point;
      wheel.groundNormal_ = n;
      wheel.groundCollider_ = p->hit.collider;
      // Derived from speed over the ground, not from torque: 10 m/s with radius 0.4 is about 3.98
      // turns a second, or 239 rpm.
      wheel.rpm_ = wheel.radius > 0 ? Vector3::Dot(v, forward) / (2 * Mathf::PI * wheel.radius) * 60 : 0;
    }
    const std::vector<Vector3> forces = WheelSolver::Solve(body, contacts, dt);
    // forces[i] belongs to contacts[i] and acts at the wheel's centre, not at the ground point.
    for (size_t i = 0; i < contacts.size(); ++i) rb.AddForceAtPosition(forces[i], contacts[i].point);
  }
}

}  // namespace platform
