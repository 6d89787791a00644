#pragma once
// Keeps a camera that follows the craft out of the terrain and out of objects: after its rig has
// placed it (LateUpdate), the camera is pulled in along the line from the craft to where the rig
// wants it, to the first solid thing a sphere of `radius` meets on the way (the craft's own
// colliders and triggers do not count), and lifted to `groundClearance` above whatever lies
// under it. The rig's placement is kept, so the camera goes back out once the way is clear; a rig
// that places its camera every frame (the orbit camera) is followed as it moves it. The
// crash camera, left behind where the craft crashed, uses it too: it keeps the wreck in sight.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector3.h"

namespace platform {
class Transform;
}

namespace flight {

class CameraClearance : public platform::Component {
  COMPONENT(CameraClearance)
 public:
  platform::Ref<platform::GameObject> target;  // the craft
  float radius = 0.6f;                         // of the sphere swept from the craft to the camera
  float lookHeight = 1.5f;                     // the sweep starts this far above the craft's origin
  float groundClearance = 2.0f;                // the lowest the camera goes above the ground below it

  void OnEnable() override;
  void LateUpdate() override;

  // Where a camera wanted at `wanted` may stand, seen from the craft at `from` (both world).
  platform::Vector3 Clear(platform::Vector3 from, platform::Vector3 wanted) const;

 private:
  using Vector3 = platform::Vector3;
  bool IsTarget(const platform::Transform* t) const;

  Vector3 restLocal_;  // where the rig put the camera
  Vector3 lastSet_;    // where this left it
  bool hasRest_ = false;
};

}  // namespace flight
