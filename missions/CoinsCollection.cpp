/*
 * Turns trigger contacts into coins in the stored balance. When the contact rules sit on the same
 * object, OnTriggerEnter steps aside and OnContactRulesApplied calls Collect instead, so a contact
 * is not paid twice. Collect looks up the amounts for the level and craft read in Start, and
 * RegullarFramesUpdate later lifts both cooldowns.
 */
#include "missions/CoinsCollection.h"

#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "play/AllCraftCollisionControls.h"
#include "play/LevelGoal.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"

namespace missions {

namespace keys = progress::keys;

REGISTER_COMPONENT(CoinsCollection) {
  t.Field("levelNoOpen", &CoinsCollection::levelNoOpen)
      .Field("craftNo", &CoinsCollection::craftNo)
      .Field("controlUpdateOneFrame", &CoinsCollection::controlUpdateOneFrame)
      .Field("controlUpdateFrameLevelEnd", &CoinsCollection::controlUpdateFrameLevelEnd)
      .Method("RegullarFramesUpdate", &CoinsCollection::RegullarFramesUpdate);
}

void CoinsCollection::Start() {
  controlUpdateOneFrame = false;
  controlUpdateFrameLevelEnd = false;
  const platform::SaveStore& store = platform::SaveStore::Get();
  levelNoOpen = store.GetInt(keys::LevelNoOpen);
  craftNo = store.GetInt(keys::PlaneInUse);
}

int CoinsCollection::RingReward(int level, int craft) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  return row ? row->ringCoins.For(craft) : 0;
}

int CoinsCollection::CompletionBonus(int level, const platform::GameObject& contacted) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  // A level without a bonus returns before its goal is tested.
  if (!row || row->completionBonus == 0) return 0;
  return play::LevelGoal::Reached(*row, &contacted) ? row->completionBonus : 0;
}

// Reads the balance afresh for each payment, so coins paid by other components such as
// CollisionEvenResponder are kept. Zero or negative amounts are ignored, so this cannot lower the
// balance.
void CoinsCollection::Pay(int coins) {
  if (coins <= 0) return;
  platform::SaveStore& store = platform::SaveStore::Get();
  store.SetInt(keys::Coins, store.GetInt(keys::Coins) + coins);
}

void CoinsCollection::OnTriggerEnter(platform::Collider& other) {
  if (GetComponent<play::AllCraftCollisionControls>()) return;  // paid after the rules, below
  Collect(other.gameObject());
}

void CoinsCollection::OnContactRulesApplied(platform::Collider& other) { Collect(other.gameObject()); }

void CoinsCollection::Collect(const platform::GameObject& contacted) {
  // Stunt targets pay even during the cooldown; rings do not.
  if (contacted.TagContains("stunt") || (contacted.TagContains("RingsCheckPoints") && !controlUpdateOneFrame)) {
    Pay(RingReward(levelNoOpen, craftNo));
    controlUpdateOneFrame = true;
    Invoke(&CoinsCollection::RegullarFramesUpdate, 1.5f);
  }
  if (!controlUpdateFrameLevelEnd) Pay(CompletionBonus(levelNoOpen, contacted));
  // Set by any contact, even one that earned no bonus, so the goal is next tested after the reset.
  controlUpdateFrameLevelEnd = true;
  // Both timers call the same reset, which clears both flags: after a ring at 0 s, this one ends
  // both cooldowns by 1 s.
  Invoke(&CoinsCollection::RegullarFramesUpdate, 1.0f);
}

void CoinsCollection::RegullarFramesUpdate() {
  controlUpdateOneFrame = false;
  controlUpdateFrameLevelEnd = false;
}

}  // namespace missions
