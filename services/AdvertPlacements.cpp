/*
 * Turns raised placement flags in the save store into a list for the caller, clearing each flag as
 * it is collected.
 */
#include "services/AdvertPlacements.h"

#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace services {

namespace keys = progress::keys;

const std::vector<std::string_view>& AdvertPlacements::Flags() {
  static const std::vector<std::string_view> flags = {keys::adss_pause, keys::adss_gameover, keys::adss_clear,
                                                      keys::adss_rewardVideo};
  return flags;
}

std::vector<std::string_view> AdvertPlacements::TakeRaised(platform::SaveStore& store) {
  std::vector<std::string_view> raised;
  for (std::string_view flag : Flags()) {
    // Only exactly 1 counts as raised; a missing key reads 0 and is skipped.
    if (store.GetInt(flag) != 1) continue;
    store.SetInt(flag, 0);
    raised.push_back(flag);
  }
  return raised;
}

}  // namespace services
