#pragma once
// Ties the character joint on its object to the rigid body of its parent object, when the
// component is created (the links of a ragdoll or a chain).
//
// Scene: beside a CharacterJoint on a child of a body.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace missions {

class AutoConnectJoint : public platform::Component {
  COMPONENT(AutoConnectJoint)
 public:
  void Awake() override;
};

}  // namespace missions
