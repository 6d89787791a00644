#include "play/StarRule.h"

#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace play {

int StarRule::Apply(std::string_view key, int& stars, float t, const Thresholds& set) {
  int result = 0;
  if (stars < 2 && t < set.oneBelow) {
    result = 1;
  } else if (stars <= 2 && set.twoFrom <= t && t <= set.twoTo) {
    result = 2;
  } else if (stars <= 3 && t >= set.threeFrom) {
    result = 3;
  }
  if (result == 0) return 0;
  // Rewriting an equal count is harmless; the steps never lower a stored count.
  stars = result;
  platform::SaveStore::Get().SetInt(key, result);
  return result;
}

int StarRule::ApplyToLevel(int level, int& stars, float t, const Thresholds& set) {
  return Apply(platform::SaveStore::Key(progress::keys::starl, level), stars, t, set);
}

}  // namespace play
