#include "missions/DestroySelf.h"

#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace missions {

REGISTER_COMPONENT(DestroySelf) {
  using D = DestroySelf;
  t.Field("levelNoOpen", &D::levelNoOpen)
      .Method("DestroyMe", &D::DestroyMe)
      .Method("DestroyMyAll", &D::DestroyMyAll)
      .Method("TimeOptimizationForCircles", &D::TimeOptimizationForCircles);
}

void DestroySelf::Start() {
  parachuteWasted = false;
  controlTrigger = false;
  levelNoOpen = platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen);
  const int level = levelNoOpen;
  if (level == 9) {
    Invoke(&DestroySelf::DestroyMe, 15.0f);
  } else if (level == 10) {
    Invoke(&DestroySelf::DestroyMe, 10.0f);
  } else if (level >= 35 && level <= 38) {
    Invoke(&DestroySelf::DestroyMyAll, 12.0f);
  } else if (level == 39 || level == 40) {
    Invoke(&DestroySelf::DestroyMe, 15.0f);
  } else if (level == 4 || (level >= 11 && level <= 14)) {
    Invoke(&DestroySelf::DestroyMe, 4.0f);
    Invoke(&DestroySelf::DestroyMe, 5.0f);
  } else if (level >= 1 && level <= 34) {
    Invoke(&DestroySelf::DestroyMe, 1.5f);
  }
}

void DestroySelf::OnTriggerEnter(platform::Collider& other) {
  if (other.gameObject().TagContains("environment") && !controlTrigger) {
    parachuteWasted = true;
    platform::Destroy(&gameObject());
    controlTrigger = true;
  }
  Invoke(&DestroySelf::TimeOptimizationForCircles, 2.0f);
}

void DestroySelf::DestroyMe() {
  if (!gameObject().destroyPending()) platform::Destroy(&gameObject());
}

void DestroySelf::DestroyMyAll() {
  platform::Transform* parent = transform().parent();
  if (parent && !parent->gameObject().destroyPending()) platform::Destroy(&parent->gameObject());
}

void DestroySelf::TimeOptimizationForCircles() { controlTrigger = false; }

}  // namespace missions
