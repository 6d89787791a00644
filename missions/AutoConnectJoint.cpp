/*
 * Copies one link at creation: the joint's connected body becomes the parent's rigid body; with no
 * joint or no parent, nothing is changed.
 */
#include "missions/AutoConnectJoint.h"

#include "platform/core/GameObject.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Rigidbody.h"

namespace missions {

REGISTER_COMPONENT(AutoConnectJoint) {}

void AutoConnectJoint::Awake() {
  auto* joint = GetComponent<platform::CharacterJoint>();
  platform::Transform* parent = transform().parent();
  if (!joint || !parent) return;
  joint->connectedBody = parent->gameObject().GetComponent<platform::Rigidbody>();
}

}  // namespace missions
