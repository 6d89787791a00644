#pragma once
// Copies valueOfScrollbar into its scroll bar every frame, so that an animation of the field can
// move the bar (on the throttle bar this runs HandleInput as a drag would).
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class Scrollbar;
}

namespace flight {

class MakeValueChange : public platform::Component {
  COMPONENT(MakeValueChange)
 public:
  platform::Ref<platform::Scrollbar> scrollbar;
  float valueOfScrollbar = 0;

  void Update() override;
};

}  // namespace flight
