#pragma once
// A rope of hinged links: when it starts it gives itself a kinematic anchor body and hangs its
// children from it, each joined by a sprung hinge to the one before.
//
// Scene: on the anchor object; the links are its children, each with a rigid body and a collider.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/physics/Rigidbody.h"

namespace missions {

class Rope : public platform::Component {
  COMPONENT(Rope)
 public:
  // Per run: the anchor body, made when the component starts.
  platform::Ref<platform::Rigidbody> RBody;

  void Start() override;
};

}  // namespace missions
