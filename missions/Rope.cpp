/*
 * Builds a chain of sprung hinges over the object's children at start. Each pass hands its body on
 * as the next joint's partner, so the order of the children decides which link hangs from which.
 */
#include "missions/Rope.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/HingeJoint.h"

namespace missions {

REGISTER_COMPONENT(Rope) {}

void Rope::Start() {
  platform::Rigidbody* anchor = gameObject().AddComponent<platform::Rigidbody>();
  // Kinematic, so the pull of the links does not move the top of the rope.
  anchor->SetKinematic(true);
  RBody = anchor;
  platform::Rigidbody* previous = anchor;
  const std::vector<platform::Transform*> links = transform().children();
  for (platform::Transform* link : links) {
    platform::GameObject& object = link->gameObject();
    // A joint needs a body of its own to tie to the previous one.
    platform::Rigidbody* body = object.GetComponent<platform::Rigidbody>();
    if (!body) body = object.AddComponent<platform::Rigidbody>();
    auto* joint = object.AddComponent<platform::HingeJoint>();
    joint->connectedBody = previous;
    joint->useSpring = true;
    joint->enableCollision = true;
    previous = body;
  }
}

}  // namespace missions
