/*
 * Hides a touched balloon and uses a flag as a one-second lockout, so further touches during that
 * second change nothing.
 */
#include "presentation/PromoCatchBalloons.h"

#include "platform/core/GameObject.h"

namespace presentation {

REGISTER_COMPONENT(PromoCatchBalloons) {
  t.Field("controlTrigger", &PromoCatchBalloons::controlTrigger)
      .Field("balloon", &PromoCatchBalloons::balloon)
      .Method("ResetTrigger", &PromoCatchBalloons::ResetTrigger);
}

void PromoCatchBalloons::OnTriggerEnter(platform::Collider& other) {
  if (!other.gameObject().TagContains("cutsceneenemy") || controlTrigger) return;
  other.gameObject().SetActive(false);
  controlTrigger = true;
  Invoke(&PromoCatchBalloons::ResetTrigger, 1.0f);
}

void PromoCatchBalloons::ResetTrigger() {
  controlTrigger = false;
  // The flag is cleared first and regardless of this reference, so catching goes on without a
  // balloon assigned.
  if (balloon) balloon->SetActive(true);
}

}  // namespace presentation
