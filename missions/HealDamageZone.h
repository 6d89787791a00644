#pragma once
// A zone that shows heal and damage numbers over what stays in it: every `ticTime` seconds for a
// collider on layer 9 inside, a number from 0 to `value` - 1, "+" (style 0) when healing and "-"
// (style 4) when damaging.
//
// Scene: on a trigger volume.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/physics/Collider.h"

namespace missions {

class HealDamageZone : public platform::Component {
  COMPONENT(HealDamageZone)
 public:
  static constexpr int kVisitorLayer = 9;

  float ticTime = 0.25f;
  int value = 10;
  bool heal = false;
  bool damage = false;

  // Per run.
  float timer = 0;

  void OnTriggerStay(platform::Collider& other) override;
};

}  // namespace missions
