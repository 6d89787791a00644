/*
 * A single call to StartExplosion does the whole blast at once: it gathers the colliders around
 * the prop, plays the sound, spawns the effect, then walks the gathered list to label and push the
 * bodies.
 */
#include "missions/Explosion.h"

#include <string>

#include "flight/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/FloatingText.h"

namespace missions {

using platform::GameObject;
using platform::Vector3;

REGISTER_COMPONENT(Explosion) {
  t.Field("explosionEffect", &Explosion::explosionEffect)
      .Method("Boom", &Explosion::Boom)
      .Method("StartExplosion", &Explosion::StartExplosion);
}

void Explosion::StartExplosion() {
  const Vector3 here = transform().position();
  const std::vector<platform::Collider*> near = platform::Physics::OverlapSphere(here, kReach);
  if (flight::AudioManager* sounds = flight::AudioManager::instance) sounds->PlayClip(1, here);
  if (explosionEffect) {
    if (GameObject* effect = platform::Instantiate(*explosionEffect, here, transform().rotation())) {
      effect->SetActive(true);
      platform::Destroy(effect, 2.0f);
    }
  }
  for (platform::Collider* collider : near) {
    platform::Rigidbody* body = collider->attachedRigidbody();
    if (!body) continue;
    // The number is drawn at random for show; no health is changed here.
    if (presentation::FloatingText* floating = presentation::FloatingText::instance)
      floating->InitializeScriptableText(1, body->transform().position(),
                                         std::to_string(platform::Random::IntInclusive(100, 4999)));
    // Scaling the impulse by mass gives light and heavy bodies the same kick: 2 kg gets 40 and 50
    // kg gets 1000, both 20 units/s before any falloff with distance.
    body->AddExplosionForce(body->mass * kPushPerKilogram, here, kPushRadius, kPushUpward, platform::ForceMode::Impulse);
  }
}

}  // namespace missions
