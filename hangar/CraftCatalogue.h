#pragma once
// The twelve crafts of the hangar: price, price text, the two display names and the four
// performance bars (display values only; in flight the crafts share one flight model).
#include <array>
#include <string_view>

#include "progress/PlayerTexts.h"

namespace hangar {

inline constexpr int kCraftCount = 12;
// The hangar's thirteenth slot: shown, but nothing can be bought or chosen there.
inline constexpr int kEmptySlot = 12;

struct CraftSpec {
  int price;  // coins; 0 for the free craft
  std::string_view priceText;
  progress::TextKey openName;    // shown when the hangar opens on the craft in use
  progress::TextKey pickedName;  // shown when the player picks the craft with its button
  float enginePower, acceleration, brakingPower, durability;  // bar fill amounts, 0..1
};

extern const std::array<CraftSpec, kCraftCount> kCrafts;

// Ownership, read from the save store only ("BoughtCraft" + (craft + 1) holds 1).
bool Owned(int craft);
void SetOwned(int craft);

// The first craft of 1..11 the balance covers and the player does not own; -1 when none.
int RecommendedCraft(int coins);

}  // namespace hangar
