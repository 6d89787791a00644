#pragma once
// The advertising layer's side of the placement flags: the flags the game raises ("adss_pause",
// "adss_clear", "adss_gameover", "adss_rewardVideo") are taken by the layer, which stores 0 under
// each as it serves it, so one raise is served once. "MenuAdss" is the menu's own setting and is
// left alone.
#include <string_view>
#include <vector>

namespace platform {
class SaveStore;
}

namespace services {

class AdvertPlacements {
 public:
  // The placement flags, in the order the layer serves them when several are up.
  static const std::vector<std::string_view>& Flags();
  // Every flag that reads 1, in Flags() order; each one taken reads 0 afterwards.
  static std::vector<std::string_view> TakeRaised(platform::SaveStore& store);
};

}  // namespace services
