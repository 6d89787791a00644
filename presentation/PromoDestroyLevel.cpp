/*
 * Launches copies of a template from this object's position and rotation on a repeating timer,
 * while a counter limits the launches.
 */
#include "presentation/PromoDestroyLevel.h"

#include "platform/core/GameObject.h"

namespace presentation {

REGISTER_COMPONENT(PromoDestroyLevel) {
  t.Field("missile", &PromoDestroyLevel::missile).Method("FireMissile", &PromoDestroyLevel::FireMissile);
}

void PromoDestroyLevel::Start() {
  counter = 3;
  InvokeRepeating(&PromoDestroyLevel::FireMissile, 0.2f, 6.0f);
}

void PromoDestroyLevel::FireMissile() {
  if (counter > 0 && missile) {
    // The copy is switched on explicitly, so the template itself can stay inactive.
    if (platform::GameObject* copy = platform::Instantiate(*missile, transform().position(), transform().rotation()))
      copy->SetActive(true);
  }
  counter -= 1;
}

}  // namespace presentation
