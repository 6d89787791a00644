/*
 * Holds the fixed craft table and the ownership flags kept for it in the save store. Nothing is
 * cached here, so RecommendedCraft sees a purchase as soon as SetOwned has written it.
 */
#include "hangar/CraftCatalogue.h"

#include <string>

#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace hangar {

namespace keys = progress::keys;

// The row index is the craft number. Prices must rise from row to row, because RecommendedCraft
// treats its first match as the cheapest. The price text is separate and has to be changed along
// with the number.
const std::array<CraftSpec, kCraftCount> kCrafts = {{
    {0, "--", {"craft_open_0"}, {"craft_picked_0"}, 0.5f, 0.4f, 0.45f, 0.6f},
    {5000, "5000 $", {"craft_open_1"}, {"craft_picked_1"}, 0.55f, 0.5f, 0.48f, 0.64f},
    {8000, "8000 $", {"craft_open_2"}, {"craft_picked_2"}, 0.59f, 0.55f, 0.5f, 0.7f},
    {15000, "15000 $", {"craft_open_3"}, {"craft_picked_3"}, 0.65f, 0.6f, 0.35f, 0.6f},
    {25000, "25000 $", {"craft_open_4"}, {"craft_picked_4"}, 0.7f, 0.65f, 0.6f, 0.8f},
    {35000, "35000 $", {"craft_open_5"}, {"craft_picked_5"}, 0.7f, 0.6f, 0.7f, 0.75f},
    {50000, "50000 $", {"craft_open_6"}, {"craft_picked_6"}, 0.9f, 0.7f, 0.5f, 0.9f},
    {100000, "100000 $", {"craft_open_7"}, {"craft_picked_7"}, 0.9f, 0.8f, 0.8f, 0.9f},
    {150000, "150000 $", {"craft_open_8"}, {"craft_picked_8"}, 0.9f, 0.8f, 0.4f, 0.9f},
    {200000, "200000 $", {"craft_open_9"}, {"craft_picked_9"}, 0.9f, 0.7f, 0.75f, 0.6f},
    {300000, "300000 $", {"craft_open_10"}, {"craft_picked_10"}, 0.9f, 0.8f, 0.7f, 0.9f},
    {500000, "500000 $", {"craft_open_11"}, {"craft_picked_11"}, 0.99f, 0.6f, 0.7f, 0.99f},
}};

namespace {
// Stored keys count from 1, so craft 0 uses the suffix 1 and craft 11 the suffix 12.
std::string FlagKey(int craft) { return std::string(keys::BoughtCraft) + std::to_string(craft + 1); }
}  // namespace

bool Owned(int craft) {
  if (craft < 0 || craft >= kCraftCount) return false;
  return platform::SaveStore::Get().GetInt(FlagKey(craft)) == 1;
}

void SetOwned(int craft) {
  if (craft >= 0 && craft < kCraftCount) platform::SaveStore::Get().SetInt(FlagKey(craft), 1);
}

// With 9000 coins and craft 1 owned, craft 1 is passed over and craft 2, at 8000, is returned.
int RecommendedCraft(int coins) {
  for (int k = 1; k < kCraftCount; ++k) {
    if (kCrafts[k].price <= coins && !Owned(k)) return k;
  }
  return -1;
}

}  // namespace hangar
