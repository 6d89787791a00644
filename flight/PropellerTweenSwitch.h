#pragma once
// Runs a propeller's spin tween while the throttle bar is raised and holds it while the bar is at
// zero.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class Tween;
}

namespace flight {

class PropellerTweenSwitch : public platform::Component {
  COMPONENT(PropellerTweenSwitch)
 public:
  platform::Ref<platform::Tween> animProps2;

  void Update() override;
};

}  // namespace flight
