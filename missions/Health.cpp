/*
 * Keeps a target's health and ends the target when it runs out.
 */
#include "missions/Health.h"

#include "missions/Explosion.h"
#include "platform/core/GameObject.h"

namespace missions {

REGISTER_COMPONENT(Health) {
  t.Field("maxHealth", &Health::maxHealth).Method("DecreaseHealth", &Health::DecreaseHealth);
}

void Health::Awake() { currentHealth = maxHealth; }

void Health::DecreaseHealth(float amount) {
  currentHealth -= amount;
  // From 100, hits of 60 and 40 leave 40 and then exactly 0, which already destroys.
  if (currentHealth > 0) return;
  if (auto* explosion = GetComponent<Explosion>()) explosion->StartExplosion();
  gameObject().SetActive(false);
}

}  // namespace missions
