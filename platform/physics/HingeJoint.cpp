/*
 * Exposes the hinge's spring settings by name, on top of those Joint registers; the measured
 * angle_ and velocity_ stay unregistered.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/physics/Rigidbody.h"

namespace platform {

REGISTER_COMPONENT(HingeJoint) {
  t.Base<Joint>()
      .Field("useSpring", &HingeJoint::useSpring)
      .Field("spring", &HingeJoint::spring)
      .Field("damper", &HingeJoint::damper)
      .Field("targetPosition", &HingeJoint::targetPosition);
}

}  // namespace platform
