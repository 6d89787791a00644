#pragma once
// Keeps the wing animation of crafts 0 and 2 level: their animator's wing bools stay off while one
// of them is the craft flown. The animator is the one on this object.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class Animator;
}

namespace flight {

class AeroplanePropellerAnimation : public platform::Component {
  COMPONENT(AeroplanePropellerAnimation)
 public:
  int changeInUpDown = 0;  // "wingsMovment", read every frame
  platform::Ref<platform::Animator> animswingscraft1;

  void OnEnable() override;
  void Update() override;
};

}  // namespace flight
