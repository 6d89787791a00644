#pragma once
// A behaviour of animator states: while the animator is in one of `states` its root motion is
// off, so those states move only what they animate, never the object the animator sits on.
// Leaving such a state turns root motion back on.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class Animator;
}

namespace flight {

class RootMotionOff : public platform::Component {
  COMPONENT(RootMotionOff)
 public:
  platform::Ref<platform::Animator> animator;  // the one on this object when none is set
  std::vector<std::string> states;

  void Awake() override;
  void OnDestroy() override;

 private:
  bool Carries(const std::string& state) const;
  int listener_ = 0;
};

}  // namespace flight
