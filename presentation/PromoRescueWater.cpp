/*
 * Drops copies of a template on a repeating timer and schedules two fires to be switched on after
 * each call, whether or not that call dropped anything.
 */
#include "presentation/PromoRescueWater.h"

#include "platform/core/GameObject.h"

namespace presentation {

REGISTER_COMPONENT(PromoRescueWater) {
  using P = PromoRescueWater;
  t.Field("water", &P::water)
      .Field("fire2", &P::fire2)
      .Field("fire3", &P::fire3)
      .Method("FireMissile", &P::FireMissile)
      .Method("LightFire2", &P::LightFire2)
      .Method("LightFire3", &P::LightFire3);
}

void PromoRescueWater::Start() {
  counter = 3;
  InvokeRepeating(&PromoRescueWater::FireMissile, 2.0f, 5.0f);
}

void PromoRescueWater::FireMissile() {
  if (counter > 0 && water) {
    if (platform::GameObject* copy = platform::Instantiate(*water, transform().position(), transform().rotation()))
      copy->SetActive(true);
  }
  counter -= 1;
  // The call at 2 s lights the fires at 5.5 s and 9.5 s. The second delay outlasts the 5 s repeat,
  // so the next drop, at 7 s, comes between them.
  Invoke(&PromoRescueWater::LightFire2, 3.5f);
  Invoke(&PromoRescueWater::LightFire3, 7.5f);
}

void PromoRescueWater::LightFire2() {
  if (fire2) fire2->SetActive(true);
}
void PromoRescueWater::LightFire3() {
  if (fire3) fire3->SetActive(true);
}

}  // namespace presentation
