#pragma once
// The parachute promo scene after level 8: three times, 10 s apart (first after 3.5 s), a
// parachutist drops from the cargo view and the picture cuts to the parachutist's own camera;
// every 10 s the cargo view comes back and the last parachutist is removed.
//
// Scene: `parachute` (template whose first child is its camera), `cargoCamera`.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace presentation {

class PromoParachuteLanding : public platform::Component {
  COMPONENT(PromoParachuteLanding)
 public:
  platform::Ref<platform::GameObject> parachute;
  int counter = 3;
  platform::Ref<platform::GameObject> cargoCamera;
  platform::Ref<platform::GameObject> instantiatedObject;

  void OnEnable() override;
  void OnDisable() override;
  void FireMissile();
  void DestroyObjects();
  void SwitchToParachuteCamera();
};

}  // namespace presentation
