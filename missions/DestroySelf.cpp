/*
 * Gives a spawned item a timed removal taken from the level table, and an earlier one if it
 * touches the ground. Both flags are shared by all items, not kept per item, and each item's Start
 * clears them.
 */
#include "missions/DestroySelf.h"

#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "progress/LevelTable.h"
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
  const progress::LevelRow* row = progress::LevelTable::Row(levelNoOpen);
  // Without a row no removal is scheduled, and the item stays until it meets the ground or
  // something else removes it.
  if (!row) return;
  if (row->itemRemovesParent) {
    Invoke(&DestroySelf::DestroyMyAll, row->itemLifetime);
  } else {
    Invoke(&DestroySelf::DestroyMe, row->itemLifetime);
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
  // A ground contact may already have marked the object for removal when this timer fires.
  if (!gameObject().destroyPending()) platform::Destroy(&gameObject());
}

void DestroySelf::DestroyMyAll() {
  platform::Transform* parent = transform().parent();
  // An item without a parent is left alone here, unlike in DestroyMe.
  if (parent && !parent->gameObject().destroyPending()) platform::Destroy(&parent->gameObject());
}

void DestroySelf::TimeOptimizationForCircles() { controlTrigger = false; }

}  // namespace missions
