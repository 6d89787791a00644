/*
 * Runs a repeating drop-and-cut sequence on timers. FireMissile stores the new copy in
 * instantiatedObject, which SwitchToParachuteCamera and DestroyObjects then work on, so each drop
 * has to be cleared before the next one replaces the reference.
 */
#include "presentation/PromoParachuteLanding.h"

#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace presentation {

REGISTER_COMPONENT(PromoParachuteLanding) {
  using P = PromoParachuteLanding;
  t.Field("parachute", &P::parachute)
      .Field("counter", &P::counter)
      .Field("cargoCamera", &P::cargoCamera)
      .Field("instantiatedObject", &P::instantiatedObject)
      .Method("FireMissile", &P::FireMissile)
      .Method("DestroyObjects", &P::DestroyObjects)
      .Method("SwitchToParachuteCamera", &P::SwitchToParachuteCamera);
}

void PromoParachuteLanding::OnEnable() {
  counter = 3;
  // The two timers interleave: drops come at 3.5, 13.5 and 23.5 s, removals at 10, 20 and 30 s.
  InvokeRepeating(&PromoParachuteLanding::FireMissile, 3.5f, 10.0f);
  InvokeRepeating(&PromoParachuteLanding::DestroyObjects, 10.0f, 10.0f);
}

// OnEnable schedules both timers anew, so the old ones are dropped here to keep two sets from
// running together.
void PromoParachuteLanding::OnDisable() { CancelInvoke(); }

void PromoParachuteLanding::FireMissile() {
  if (counter > 0 && platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen) == 8 && parachute) {
    instantiatedObject = platform::Instantiate(*parachute, parachute->transform().position(),
                                               parachute->transform().rotation());
    if (instantiatedObject) instantiatedObject->SetActive(true);
    Invoke(&PromoParachuteLanding::SwitchToParachuteCamera, 0.5f);
  }
  // Counted even when nothing was dropped, so calls at another stored level use up the tries too.
  counter -= 1;
}

void PromoParachuteLanding::SwitchToParachuteCamera() {
  if (cargoCamera) cargoCamera->SetActive(false);
  if (!instantiatedObject) return;
  const auto& children = instantiatedObject->transform().children();
  if (!children.empty()) children.front()->gameObject().SetActive(true);
}

void PromoParachuteLanding::DestroyObjects() {
  if (cargoCamera) cargoCamera->SetActive(true);
  if (instantiatedObject) platform::Destroy(instantiatedObject.get());
}

}  // namespace presentation
