#pragma once
// A jet's exhaust: the particle system on this object burns longer, bigger and in its full
// colour as the throttle opens, and shrinks to short, small, minColour puffs at idle.
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class ParticleSystem;
}

namespace flight {

class AeroplaneController;

class JetParticleEffect : public platform::Component {
  COMPONENT(JetParticleEffect)
 public:
  platform::Color minColour = platform::Color::white();  // start colour at zero throttle
  platform::Ref<AeroplaneController> m_Jet;
  platform::Ref<platform::ParticleSystem> m_System;
  float m_OriginalStartSize = 0;
  float m_OriginalLifetime = 0;
  platform::Color m_OriginalStartColor;

  // The nearest flight model on this object or above it; reported when there is none.
  AeroplaneController* FindAeroplaneParent();

  void Start() override;
  void Update() override;
};

}  // namespace flight
