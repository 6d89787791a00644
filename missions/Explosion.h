#pragma once
// A prop's explosion: the pooled blast sound, an effect that lasts 2 s, a damage number over
// every body within 15 units, and a push that throws those bodies up and away.
//
// Scene: on the prop; `explosionEffect` is the effect template.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace missions {

class Explosion : public platform::Component {
  COMPONENT(Explosion)
 public:
  static constexpr float kReach = 15;
  static constexpr float kPushRadius = 25;
  static constexpr float kPushUpward = 10;
  static constexpr float kPushPerKilogram = 20;

  platform::Ref<platform::GameObject> explosionEffect;

  void Boom() { StartExplosion(); }
  void StartExplosion();
};

}  // namespace missions
