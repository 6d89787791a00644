#pragma once
// Turns its object toward a target after all updates: smoothly and about the vertical axis only,
// or straight at it on all axes.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace flight {

class lookAtDest : public platform::Component {
  COMPONENT(lookAtDest)
 public:
  platform::Ref<platform::Transform> Target;
  bool smooth = true;
  float damping = 6;

  void LateUpdate() override;
};

}  // namespace flight
