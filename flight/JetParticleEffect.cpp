/*
 * Scales an exhaust particle system with the throttle of the flight model it belongs to. Start
 * finds both and records the system's authored values, and Update derives each frame's settings
 * from them.
 */
#include "flight/JetParticleEffect.h"

#include "flight/AeroplaneController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/render/ParticleSystem.h"

namespace flight {

REGISTER_COMPONENT(JetParticleEffect) { t.Field("minColour", &JetParticleEffect::minColour); }

AeroplaneController* JetParticleEffect::FindAeroplaneParent() {
  if (AeroplaneController* plane = gameObject().GetComponentInParent<AeroplaneController>()) return plane;
  platform::Log::Error(" AeroplaneContoller not found in object hierarchy");
  return nullptr;
}

void JetParticleEffect::Start() {
  m_Jet = FindAeroplaneParent();
  m_System = GetComponent<platform::ParticleSystem>();
  // These must be read before the first Update overwrites them; scaling the current values instead
  // would shrink the exhaust further every frame.
  if (const platform::ParticleSystem* system = m_System) {
    m_OriginalLifetime = system->startLifetime;
    m_OriginalStartSize = system->startSize;
    m_OriginalStartColor = system->startColor;
  }
}

void JetParticleEffect::Update() {
  const AeroplaneController* jet = m_Jet;
  platform::ParticleSystem* system = m_System;
  // Without a flight model the error is logged once, at start, and the particles keep their own
  // settings.
  if (!jet || !system) return;
  const float throttle = jet->Throttle();
  system->startLifetime = throttle * m_OriginalLifetime;
  // Size never starts from nothing: with an original of 2, throttle 0 gives 0.6 and throttle 0.5
  // gives 1.3. Lifetime does fall to 0.
  system->startSize = platform::Mathf::Lerp(m_OriginalStartSize * 0.3f, m_OriginalStartSize, throttle);
  system->startColor = platform::Color::Lerp(minColour, m_OriginalStartColor, throttle);
}

}  // namespace flight
