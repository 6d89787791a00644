#pragma once
// The fixed table of the 40 levels: the one place every component asks about a level's
// category, clock, briefing, hints and sky.
#include <span>
#include <string>
#include <string_view>

#include "progress/CategoryInfo.h"
#include "progress/LevelInfo.h"

namespace progress {

class LevelCatalogue {
 public:
  static constexpr int kFirstLevel = 1;
  static constexpr int kLastLevel = 40;

  // The level's record, or null for a number outside 1..40 (0 before any level was chosen).
  static const LevelInfo* Find(int level);

  static const CategoryInfo& Category(LevelCategory category);
  // The category a level number belongs to; null outside 1..40.
  static const CategoryInfo* CategoryOf(int level);
  // The seven four-level categories in the crazy mode's order (destroy .. balloon).
  static std::span<const CategoryInfo> CrazyModeCategories();

  // The briefing's completion-time labels: stars is 3 or 2.
  static std::string StarLabel(const LevelInfo& level, int stars, std::string_view lang);

  // Text of the extra hint that level 2 shows at 25 s.
  static const HintStep& Level2StuntHint();
};

}  // namespace progress
