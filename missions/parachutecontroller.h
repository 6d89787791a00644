#pragma once
// Steers the parachutist of level 8 with the steering axes ("Mouse X" sideways, "Mouse Y" ahead,
// both as the main camera sees it): the body is moved by `moveSpeed` in that direction, turns
// smoothly to face it and leans into the move.
//
// Scene: `controller` (the parachutist's rigid body; its own when empty), `moveSpeed`, `smooth`.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Quaternion.h"
#include "platform/physics/Rigidbody.h"

namespace missions {

class parachutecontroller : public platform::Component {
  COMPONENT(parachutecontroller)
 public:
  float moveSpeed = 10;
  platform::Ref<platform::Rigidbody> controller;
  float smooth = 10;
  float tiltAngle = 3;
  platform::Quaternion characterRotation;
  float horizontal = 0, vertical = 0;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace missions
