#pragma once
// Lifetime of spawned items and effects: each removes itself after a time that depends on the
// level (the balloon levels remove the item's parent). An item that touches the ground (a tag
// containing "environment") is lost: it raises `parachuteWasted`, which the craft's contact rules
// count every frame, and removes itself; further losses are not counted until the block lifts.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "state/MissionState.h"
#include "platform/physics/Collider.h"

namespace missions {

class DestroySelf : public platform::Component {
  COMPONENT(DestroySelf)
 public:
  // An item was lost on the ground; consumed (and cleared) by the craft's contact rules.
  static inline bool& parachuteWasted = state::MissionState::DestroySelf::parachuteWasted;
  // A loss is being processed: further ground contacts are ignored.
  static inline bool& controlTrigger = state::MissionState::DestroySelf::controlTrigger;

  int levelNoOpen = 0;

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;

  void DestroyMe();
  void DestroyMyAll();
  void TimeOptimizationForCircles();
};

}  // namespace missions
