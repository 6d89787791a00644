#pragma once
// Desktop keys: C switches the craft's landing lights on and V off, through the animator bool "Lon".
// The animator is `anim`, or the one on this object when none is set.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class Animator;
}

namespace flight {

class GearLight : public platform::Component {
  COMPONENT(GearLight)
 public:
  platform::Ref<platform::Animator> anim;

  bool lightsOn() const { return lightsOn_; }

  void Start() override;
  void Update() override;

 private:
  void Set(bool on);
  bool lightsOn_ = false;
};

}  // namespace flight
