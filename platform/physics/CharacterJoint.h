#pragma once
#include "platform/physics/Joint.h"

namespace platform {

// A ball joint with limits (degrees): twist about axis between lowTwistLimit and highTwistLimit,
// swing about swingAxis up to swing1Limit and about the third axis up to swing2Limit.
class CharacterJoint : public Joint {
  COMPONENT(CharacterJoint)
 public:
  Kind kind() const override { return Kind::Character; }
  Vector3 swingAxis = {0, 1, 0};
  float lowTwistLimit = -20;
  float highTwistLimit = 70;
  float swing1Limit = 40;
  float swing2Limit = 40;
};

}  // namespace platform
