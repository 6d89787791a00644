#pragma once
// The craft of the balloon promo scene: each balloon (a target tagged "cutsceneenemy") it flies
// into disappears, and 1 s later `balloon` appears again, so the loop never runs out.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/physics/Collider.h"

namespace presentation {

class PromoCatchBalloons : public platform::Component {
  COMPONENT(PromoCatchBalloons)
 public:
  bool controlTrigger = false;
  platform::Ref<platform::GameObject> balloon;

  void OnTriggerEnter(platform::Collider& other) override;
  void ResetTrigger();
};

}  // namespace presentation
