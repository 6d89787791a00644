#include "missions/CoinsCollection.h"

#include "missions/CatchBalloons.h"
#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "play/AllCraftCollisionControls.h"
#include "progress/StoreKeys.h"

namespace missions {

using play::AllCraftCollisionControls;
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
  if (level >= 1 && level <= 10) return craft < 5 ? 230 : 260;
  if (level >= 11 && level <= 18) return craft < 5 ? 270 : 320;
  if (level >= 23 && level <= 30) return craft < 7 ? 330 : 390;
  if (level >= 31 && level <= 38) return craft < 9 ? 360 : 420;
  if (level >= 39) return craft == 11 || craft == 12 ? 550 : 0;
  return 0;  // 19-22 pay through their rescue props
}

int CoinsCollection::CompletionBonus(int level, const platform::GameObject& contacted) {
  using A = AllCraftCollisionControls;
  const bool finish = contacted.TagContains("Finish");
  switch (level) {
    case 1: return A::_circleCounter <= 0 ? 300 : 0;
    case 2: return A::_stuntConter <= 0 ? 350 : 0;
    case 3: return finish ? 340 : 0;
    case 5: return A::_stuntFireWater <= 0 ? 250 : 0;
    case 6: return A::_stuntConter <= 0 && A::levelFinished ? 310 : 0;
    case 7: return A::_stuntConter <= 0 ? 240 : 0;
    case 8: return A::_circleCounter <= 0 ? 330 : 0;
    case 9: return A::_parachuteCounter >= 10 ? 270 : 0;
    case 10: return A::_stuntConter >= 30 ? 290 : 0;
    default: break;
  }
  if (level >= 15 && level <= 18) return finish ? 320 : 0;
  if (level >= 23 && level <= 26) return A::_circleCounter <= 0 ? 350 : 0;
  if (level >= 27 && level <= 30) return A::_stuntConter <= 0 ? 430 : 0;
  if (level >= 31 && level <= 34) return A::_stuntConter <= 0 ? 490 : 0;
  if (level >= 35 && level <= 38) return CatchBalloons::_stuntCounter <= 0 ? 343 : 0;
  return 0;
}

void CoinsCollection::Pay(int coins) {
  if (coins <= 0) return;
  platform::SaveStore& store = platform::SaveStore::Get();
  store.SetInt(keys::Coins, store.GetInt(keys::Coins) + coins);
}

void CoinsCollection::OnTriggerEnter(platform::Collider& other) {
  const platform::GameObject& contacted = other.gameObject();
  // Stunt targets pay even during the cooldown; rings do not.
  if (contacted.TagContains("stunt") || (contacted.TagContains("RingsCheckPoints") && !controlUpdateOneFrame)) {
    Pay(RingReward(levelNoOpen, craftNo));
    controlUpdateOneFrame = true;
    Invoke(&CoinsCollection::RegullarFramesUpdate, 1.5f);
  }
  if (!controlUpdateFrameLevelEnd) Pay(CompletionBonus(levelNoOpen, contacted));
  controlUpdateFrameLevelEnd = true;
  Invoke(&CoinsCollection::RegullarFramesUpdate, 1.0f);
}

void CoinsCollection::RegullarFramesUpdate() {
  controlUpdateOneFrame = false;
  controlUpdateFrameLevelEnd = false;
}

}  // namespace missions
