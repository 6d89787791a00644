/*
 * Shows random numbers over a visitor at a steady pace, timed by the physics stay callback; no
 * health is changed here.
 */
#include "missions/HealDamageZone.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "presentation/FloatingText.h"

namespace missions {

REGISTER_COMPONENT(HealDamageZone) {
  using H = HealDamageZone;
  t.Field("ticTime", &H::ticTime).Field("value", &H::value).Field("heal", &H::heal).Field("damage", &H::damage);
}

void HealDamageZone::OnTriggerStay(platform::Collider& other) {
  if (other.gameObject().layer() != kVisitorLayer) return;
  if (timer < ticTime) {
    timer += platform::Time::deltaTime();
    return;
  }
  // The top value is left out, so 10 gives 0 to 9. A value of 0 or less would make an empty range
  // and shows 0 instead.
  const int v = value > 0 ? platform::Random::IntInclusive(0, value - 1) : 0;
  presentation::FloatingText* floating = presentation::FloatingText::instance;
  const platform::Vector3 at = other.transform().position();
  if (heal && floating) floating->InitializeScriptableText(0, at, "+" + std::to_string(v));
  if (damage && floating) floating->InitializeScriptableText(4, at, "-" + std::to_string(v));
  timer = 0;
}

}  // namespace missions
