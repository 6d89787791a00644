#pragma once
// The cockpit camera's own look: while the camera is shown, the parts of the craft that enclose
// the eye (cabin, canopy: seen from inside they would fill the view with their back faces) are
// hidden, as is what lies right before or above the eye (the windscreen frame, a high wing's root,
// which would hide the guidance arrow), and the instrument panel is shown; all come back when the
// camera goes.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class Renderer;
}

namespace flight {

class CockpitView : public platform::Component {
  COMPONENT(CockpitView)
 public:
  platform::Ref<platform::GameObject> craft;        // the player, whose shown model is looked into
  platform::Ref<platform::GameObject> instruments;  // the panel of gauges
  float eyeClearance = 0.8f;  // a part nearer the eye than this (m) is hidden: cabin, windscreen, wing root

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<platform::Ref<platform::Renderer>> hidden_;
};

}  // namespace flight
