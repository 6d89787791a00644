#pragma once
#include "platform/physics/Joint.h"

namespace platform {

// Turns about axis through anchor. With useSpring, a torque of spring (N*m per radian) pulls the
// hinge angle towards targetPosition (degrees), damped by damper (N*m*s per radian).
class HingeJoint : public Joint {
  COMPONENT(HingeJoint)
 public:
  Kind kind() const override { return Kind::Hinge; }
  bool useSpring = false;
  float spring = 0;
  float damper = 0;
  float targetPosition = 0;

  // Degrees turned about axis since the joint was made, and degrees per second.
  float angle() const { return angle_; }
  float velocity() const { return velocity_; }

 private:
  friend class BulletWorld;
  float angle_ = 0;
  float velocity_ = 0;
};

}  // namespace platform
