#pragma once
// Desktop keys: C raises the PA46's landing gear and V lowers it again, through the animator bool "Gear".
// The animator is `anim`, or the one on this object when none is set.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class Animator;
}

namespace flight {

class PA46 : public platform::Component {
  COMPONENT(PA46)
 public:
  platform::Ref<platform::Animator> anim;

  bool gearUp() const { return gearUp_; }

  void Start() override;
  void Update() override;

 private:
  void Set(bool on);
  bool gearUp_ = false;
};

}  // namespace flight
