/*
 * Answers a missile hit with the scene's actions and a coin payment, then ignores further hits
 * until the delayed ResetCollision. The level is read once in Start and selects the table row that
 * sets the payment, which goes through CoinsCollection::Pay.
 */
#include "missions/CollisionEvenResponder.h"

#include "missions/CoinsCollection.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/store/SaveStore.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"

namespace missions {

REGISTER_COMPONENT(CollisionEvenResponder) {
  using C = CollisionEvenResponder;
  t.Field("ShowNext", &C::ShowNext)
      .Field("_controlCollission", &C::_controlCollission)
      .Field("levelNoOpen", &C::levelNoOpen)
      .Method("ResetCollision", &C::ResetCollision);
}

void CollisionEvenResponder::Start() {
  _controlCollission = false;
  levelNoOpen = platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen);
}

void CollisionEvenResponder::OnCollisionEnter(const platform::Collision& collision) {
  if (!collision.collider || !collision.collider->gameObject().CompareTag("Missile") || _controlCollission) return;
  platform::InvokeAll(ShowNext);
  // Holds back both the actions and the coins, so a burst of hits within the second pays once.
  _controlCollission = true;
  // A missing row or an upper bound of zero means no coins; the actions above have run regardless.
  if (const progress::LevelRow* row = progress::LevelTable::Row(levelNoOpen); row && row->missileHitCoinsTo > 0) {
    CoinsCollection::Pay(platform::Random::IntInclusive(row->missileHitCoinsFrom, row->missileHitCoinsTo));
  }
  Invoke(&CollisionEvenResponder::ResetCollision, 1.0f);
}

void CollisionEvenResponder::ResetCollision() { _controlCollission = false; }

}  // namespace missions
