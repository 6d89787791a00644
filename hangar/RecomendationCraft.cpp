/*
 * Presents one affordable craft and, on acceptance, pays for it, records it as owned and makes it
 * the craft in use. Display and purchase each ask RecommendedCraft anew; no choice is stored
 * between them.
 */
#include "hangar/RecomendationCraft.h"

#include <string>

#include "hangar/CraftCatalogue.h"
#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace hangar {

namespace keys = progress::keys;

REGISTER_COMPONENT(RecomendationCraft) {
  t.Field("_craftImage", &RecomendationCraft::_craftImage)
      .Field("imagesRecomendedCrafts", &RecomendationCraft::imagesRecomendedCrafts)
      .Field("_priceOfCraft", &RecomendationCraft::_priceOfCraft)
      .Method("ToCheckWhichCraftUse", &RecomendationCraft::ToCheckWhichCraftUse)
      .Method("ButtonUse", &RecomendationCraft::ButtonUse)
      .Method("ButtonSkip", &RecomendationCraft::ButtonSkip);
}

void RecomendationCraft::ToCheckWhichCraftUse() {
  const int k = RecommendedCraft(platform::SaveStore::Get().GetInt(keys::Coins));
  if (k < 0) return;
  // The sprite list begins at craft 1, so craft 3 takes entry 2; a list that is too short leaves
  // the old sprite.
  if (_craftImage && k - 1 < static_cast<int>(imagesRecomendedCrafts.size())) {
    _craftImage->sprite = imagesRecomendedCrafts[k - 1];
  }
  if (_priceOfCraft) _priceOfCraft->text = std::string(kCrafts[k].priceText);
}

void RecomendationCraft::ButtonUse() {
  platform::SaveStore& store = platform::SaveStore::Get();
  // Worked out from the balance at the moment of the press, so the price taken off cannot exceed
  // the coins.
  const int k = RecommendedCraft(store.GetInt(keys::Coins));
  if (k >= 0) {
    store.SetInt(keys::Coins, store.GetInt(keys::Coins) - kCrafts[k].price);
    SetOwned(k);
    store.SetInt(keys::PlaneInUse, k);
  }
  gameObject().SetActive(false);
}

void RecomendationCraft::ButtonSkip() { gameObject().SetActive(false); }

}  // namespace hangar
