#include "flight/lookAtDest.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace flight {

using platform::Quaternion;
using platform::Vector3;

REGISTER_COMPONENT(lookAtDest) {
  t.Field("Target", &lookAtDest::Target).Field("smooth", &lookAtDest::smooth).Field("damping", &lookAtDest::damping);
}

void lookAtDest::LateUpdate() {
  platform::Transform* target = Target;
  if (!target) return;
  platform::Transform& self = transform();
  if (!smooth) {
    self.LookAt(target->position());
    return;
  }
  Vector3 direction = target->position() - self.position();
  direction.y = 0;
  // Straight above or below: no heading to turn to, rather than snapping to the world's forward.
  if (direction.sqrMagnitude() < 1e-10f) return;
  self.SetRotation(Quaternion::Slerp(self.rotation(), Quaternion::LookRotation(direction),
                                     platform::Time::deltaTime() * damping));
}

}  // namespace flight
