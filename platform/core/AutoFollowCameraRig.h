#pragma once
// A camera rig that follows a target: its position eases toward the target's and its rotation
// toward the target's heading (with or without the target's pitch), rolling partly with it.
// The cameras themselves hang under the rig as children (offsets are scene data).
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector3.h"

namespace platform {

class AutoFollowCameraRig : public Component {
  COMPONENT(AutoFollowCameraRig)
 public:
  Ref<Transform> target;
  bool autoTargetPlayer = true;  // take the object tagged "Player" while there is no target
  float moveSpeed = 3;           // share of the way to the target covered per second
  float turnSpeed = 1;           // share of the turn toward the target's heading per second
  float rollSpeed = 0.2f;        // how quickly the rig's up follows the target's up (0: stays upright)
  bool followTilt = true;        // follow the target's pitch as well as its heading
  bool followInFixedStep = false;  // follow with the physics step instead of after each frame

  void SetTarget(Transform* newTarget) { target = newTarget; }

  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void Follow(float dt);
  Vector3 up_ = Vector3::up();
};

}  // namespace platform
