#pragma once
// The ground forces of one body's grounded wheels for one fixed step, solved together with the
// body's mass and inertia. Each wheel is a spring and damper along the ground normal, stepped
// implicitly so that any stiffness stays stable on any mass, plus tyre friction: drive, a brake
// that at most stops the wheel, and side grip, all bounded by grip times the wheel's load.
// Solving a body's wheels together shares its weight the way they stand: a wheel near the centre
// of mass carries more than one far from it, whatever the body weighs.
#include <vector>

#include "platform/core/Vector3.h"

namespace platform {

class WheelSolver {
 public:
  struct Body {
    float inverseMass = 0;
    Vector3 inverseInertia[3];             // rows of the world-frame inverse inertia tensor
    Vector3 linearFactor = {1, 1, 1};      // 0 on frozen world axes
    Vector3 angularFactor = {1, 1, 1};
    Vector3 centerOfMass;
    Vector3 velocity, angularVelocity;     // where this step takes the body without its wheels
  };
  struct Wheel {
    Vector3 point;                         // where the wheel's forces act
    Vector3 normal;                        // ground normal, unit
    Vector3 forward;                       // rolling direction in the ground plane, unit
    float compression = 0;                 // m; below 0 the tyre is that far above the ground
    float spring = 0, damper = 0;          // N/m, N*s/m
    float drive = 0;                       // N along forward
    float brake = 0;                       // N at most, against rolling
    float grip = 1;                        // friction coefficient
  };

  // Forces (N) to apply at each wheel's point during a step of dt seconds.
  static std::vector<Vector3> Solve(const Body& body, const std::vector<Wheel>& wheels, float dt);
};

}  // namespace platform
