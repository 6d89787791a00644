/*
 * Start reads the level and sets a repeating spawn going, Update keeps the spawn point ahead of
 * the craft, and each repeat places one random template there.
 */
#include "missions/LevelCoinsCollection.h"

#include "flight/InputAxisScrollbar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/store/SaveStore.h"
#include "play/AllCraftCollisionControls.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"

namespace missions {

REGISTER_COMPONENT(LevelCoinsCollection) {
  using L = LevelCoinsCollection;
  t.Field("fuelCoinsBird", &L::fuelCoinsBird)
      .Field("playerPosition", &L::playerPosition)
      .Field("levelNoOpen", &L::levelNoOpen)
      .Method("InstantiateOneByOneRandom", &L::InstantiateOneByOneRandom);
}

float LevelCoinsCollection::SpawnDistance(int level) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  // A level without a table row counts as one that does not spawn.
  return row ? row->spawnAhead : 0.0f;
}

void LevelCoinsCollection::Start() {
  levelNoOpen = platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen);
  InvokeRepeating(&LevelCoinsCollection::InstantiateOneByOneRandom, 20.0f, 10.0f);
}

void LevelCoinsCollection::Update() {
  const float ahead = SpawnDistance(levelNoOpen);
  // The offset is in the craft's own space, so the point follows its heading as well as its place.
  if (ahead > 0) playerPosition = transform().TransformPoint({0, 0, ahead});
}

void LevelCoinsCollection::InstantiateOneByOneRandom() {
  if (SpawnDistance(levelNoOpen) <= 0 || fuelCoinsBird.empty()) return;
  // A tick that falls after a crash or with the throttle closed is dropped, not postponed; the
  // next chance comes 10 s later.
  if (play::AllCraftCollisionControls::infoCrashOfCraft || !flight::InputAxisScrollbar::infoAboutTrottleValueForallLevel)
    return;
  const auto& pick = fuelCoinsBird[platform::Random::IntExclusive(0, static_cast<int>(fuelCoinsBird.size()))];
  if (!pick) return;
  if (platform::GameObject* item = platform::Instantiate(*pick, playerPosition, transform().rotation())) item->SetActive(true);
}

}  // namespace missions
