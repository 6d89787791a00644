#pragma once
// Switches its own object off 1 s after it starts and again every 2 s, so whatever switches the
// object on again finds it off within 2 s.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace missions {

class DisableThisObject : public platform::Component {
  COMPONENT(DisableThisObject)
 public:
  void Start() override;
  void DisableIT();
};

}  // namespace missions
