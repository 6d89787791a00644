/*
 * Start loads the saved choice before it calls the check, which swaps the models and publishes the
 * craft number through the shared level state.
 */
#include "play/CheckForAirCraft.h"

#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace play {

REGISTER_COMPONENT(CheckForAirCraft) {
  t.Field("planeInUse", &CheckForAirCraft::planeInUse)
      .Field("levelNoOpen", &CheckForAirCraft::levelNoOpen)
      .Field("Craft", &CheckForAirCraft::Craft)
      .Method("CheckWhichCraftShouldActive", &CheckForAirCraft::CheckWhichCraftShouldActive);
}

void CheckForAirCraft::Start() {
  const platform::SaveStore& store = platform::SaveStore::Get();
  planeInUse = store.GetInt(progress::keys::PlaneInUse);
  levelNoOpen = store.GetInt(progress::keys::LevelNoOpen);
  CheckWhichCraftShouldActive();
}

void CheckForAirCraft::CheckWhichCraftShouldActive() {
  // A number outside 0..11 must leave before the loop, which would otherwise hide the models with
  // none to show in their place.
  if (planeInUse < 0 || planeInUse >= kCraftCount) return;
  for (const auto& model : Craft) {
    if (model) model->SetActive(false);
  }
  if (static_cast<std::size_t>(planeInUse) < Craft.size() && Craft[planeInUse]) Craft[planeInUse]->SetActive(true);
  _CheckedCraftInSceneActive = planeInUse;
}

}  // namespace play
