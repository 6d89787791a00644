#include "platform/physics/WheelSolver.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Enough sweeps for a handful of wheels to agree on their loads to well under a millinewton.
constexpr int kIterations = 32;

// One direction of one wheel: an impulse along dir at the wheel's point, and what it does to the
// velocity of that point.
struct Row {
  Vector3 dir, arm;            // arm = (point - centre of mass) x dir
  Vector3 linear, angular;     // body velocity change per unit impulse
  float inverseMass = 0;       // 1 / (effective mass^-1 + softness), 0 when nothing can move
  float impulse = 0;

  Row(const WheelSolver::Body& b, Vector3 point, Vector3 direction, float softness) : dir(direction) {
    arm = Vector3::Cross(point - b.centerOfMass, dir);
    linear = Vector3::Scale(b.linearFactor, dir) * b.inverseMass;
    const Vector3 turned{Vector3::Dot(b.inverseInertia[0], arm), Vector3::Dot(b.inverseInertia[1], arm),
                         Vector3::Dot(b.inverseInertia[2], arm)};
    angular = Vector3::Scale(b.angularFactor, turned);
    const float k = Vector3::Dot(dir, linear) + Vector3::Dot(arm, angular) + softness;
    inverseMass = k > 1e-12f ? 1 / k : 0;
  }
  float Speed(Vector3 v, Vector3 w) const { return Vector3::Dot(dir, v) + Vector3::Dot(arm, w); }
  // Moves the accumulated impulse to target and the body's velocity with it.
  void Set(float target, Vector3& v, Vector3& w) {
    const float delta = target - impulse;
    impulse = target;
    v += linear * delta;
    w += angular * delta;
  }
};

}  // namespace

std::vector<Vector3> WheelSolver::Solve(const Body& body, const std::vector<Wheel>& wheels, float dt) {
  std::vector<Vector3> forces(wheels.size());
  if (wheels.empty() || !(dt > 0)) return forces;
  Vector3 v = body.velocity, w = body.angularVelocity;

  struct Contact {
    Row normal, forward, side;
    float softness, bias, drive, brake, grip;
  };
  std::vector<Contact> contacts;
  contacts.reserve(wheels.size());
  for (const Wheel& wheel : wheels) {
    // Implicit spring and damper as a soft contact: the force k x' - c u' uses the end-of-step
    // compression x' = x - u' dt and speed u', which turns into a softness and a target speed.
    const float k = std::max(0.0f, wheel.spring), c = std::max(0.0f, wheel.damper);
    const float stiffness = k * dt + c;
    const bool sprung = stiffness > 0;
    const float softness = sprung ? 1 / (dt * stiffness) : 0;
    const Vector3 side = Vector3::Cross(wheel.normal, wheel.forward).normalized();
    contacts.push_back(Contact{Row(body, wheel.point, wheel.normal, softness), Row(body, wheel.point, wheel.forward, 0),
                               Row(body, wheel.point, side, 0), softness, sprung ? k * wheel.compression / stiffness : 0,
                               wheel.drive * dt, std::max(0.0f, wheel.brake) * dt, std::max(0.0f, wheel.grip)});
    if (!sprung) contacts.back().normal.inverseMass = 0;  // no spring, no load, no grip
  }

  for (int iteration = 0; iteration < kIterations; ++iteration) {
    for (Contact& c : contacts) {
      Row& n = c.normal;
      const float residual = n.Speed(v, w) + c.softness * n.impulse - c.bias;
      n.Set(std::max(0.0f, n.impulse - residual * n.inverseMass), v, w);  // a spring only pushes
    }
    for (Contact& c : contacts) {
      const float limit = c.grip * c.normal.impulse;
      // Along the wheel: the drive, plus at most the brake's worth of whatever stops the wheel.
      Row& f = c.forward;
      float along = c.drive;
      if (c.brake > 0) {
        const float stop = f.impulse - f.Speed(v, w) * f.inverseMass;
        along = std::clamp(stop, c.drive - c.brake, c.drive + c.brake);
      }
      f.Set(std::clamp(along, -limit, limit), v, w);
      // Across: whatever stops sideways sliding, within the grip the drive leaves.
      Row& s = c.side;
      const float left = std::sqrt(std::max(0.0f, limit * limit - f.impulse * f.impulse));
      s.Set(std::clamp(s.impulse - s.Speed(v, w) * s.inverseMass, -left, left), v, w);
    }
  }

  for (size_t i = 0; i < contacts.size(); ++i) {
    const Contact& c = contacts[i];
    forces[i] = (c.normal.dir * c.normal.impulse + c.forward.dir * c.forward.impulse + c.side.dir * c.side.impulse) / dt;
  }
  return forces;
}

}  // namespace platform
