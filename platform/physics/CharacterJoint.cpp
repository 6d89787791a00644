/*
 * Registers the swing axis and the twist and swing limits by name on top of Joint's own
 * registration, without checking or ordering them.
 */
#include "platform/physics/CharacterJoint.h"

#include "platform/physics/Rigidbody.h"

namespace platform {

REGISTER_COMPONENT(CharacterJoint) {
  t.Base<Joint>()
      .Field("swingAxis", &CharacterJoint::swingAxis)
      .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
      .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
      .Field("swing1Limit", &CharacterJoint::swing1Limit)
      .Field("swing2Limit", &CharacterJoint::swing2Limit);
}

}  // namespace platform
