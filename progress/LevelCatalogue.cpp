/*
 * Answers questions about levels by joining two tables: the level rows of LevelTable and the
 * category rows held here. A level leads to its row, the row names its category, and the category
 * indexes the table below.
 */
#include "progress/LevelCatalogue.h"
#include "progress/PlayerTexts.h"
#include "progress/StoreKeys.h"

#include <array>

namespace progress {
namespace {

// Each range starts where the previous one ends: Destroy starts at 11 with 4 levels and covers 11
// to 14, so Race starts at 15.
constexpr std::array kCategories{
    CategoryInfo{LevelCategory::Story, 1, 10, keys::chap1LevelsLockImages, ""},
    CategoryInfo{LevelCategory::Destroy, 11, 4, keys::destroylevels, keys::destroycompletion},
    CategoryInfo{LevelCategory::Race, 15, 4, keys::racelevels, keys::racecompletion},
    CategoryInfo{LevelCategory::Rescue, 19, 4, keys::waterrescue, keys::waterrescuecompletion},
    CategoryInfo{LevelCategory::Stunt, 23, 4, keys::stuntlevels, keys::stuntcompletion},
    CategoryInfo{LevelCategory::Parking, 27, 4, keys::parkinglevels, keys::parkingcompletion},
    CategoryInfo{LevelCategory::Calligraphy, 31, 4, keys::calligraphylevels, keys::calligraphycompletion},
    CategoryInfo{LevelCategory::Balloon, 35, 4, keys::balloonlevels, keys::ballooncompletion},
    CategoryInfo{LevelCategory::FreeFlight, 39, 1, "", ""},
    CategoryInfo{LevelCategory::CoinsGrab, 40, 1, "", ""},
};

// The table is indexed by enum value; keep the order in step.
constexpr bool TablesInOrder() {
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    if (static_cast<std::size_t>(kCategories[i].category) != i) return false;
  }
  return true;
}
static_assert(TablesInOrder());

}  // namespace

const LevelInfo* LevelCatalogue::Find(int level) { return LevelTable::Row(level); }

const CategoryInfo& LevelCatalogue::Category(LevelCategory category) {
  return kCategories[static_cast<std::size_t>(category)];
}

const CategoryInfo* LevelCatalogue::CategoryOf(int level) {
  const LevelInfo* info = Find(level);
  // The category comes from the level's row, not from the ranges above, so the two tables must
  // agree.
  return info ? &Category(info->category) : nullptr;
}

std::span<const CategoryInfo> LevelCatalogue::CrazyModeCategories() {
  // Skips Story at index 0 and takes indexes 1 to 7, leaving out the two single-level modes at the
  // end.
  return std::span<const CategoryInfo>(kCategories).subspan(1, 7);
}

std::string LevelCatalogue::StarLabel(const LevelInfo& level, int stars, std::string_view lang) {
  // Any count other than 3 gets the two-star time.
  const std::string_view time = stars == 3 ? level.threeStarTime : level.twoStarTime;
  const TextPair& pattern = PlayerTexts::Get(level.secondsInEnglishLabels ? "label_star_time_seconds" : "label_star_time");
  std::string label(pattern.Pick(lang));
  constexpr std::string_view kTime = "{time}";
  // Only the first placeholder is replaced; a pattern without one is returned unchanged.
  if (const std::size_t at = label.find(kTime); at != std::string::npos) label.replace(at, kTime.size(), time);
  return label;
}

// Needs row 2 to keep at least one extra hint, with this one first.
const HintStep& LevelCatalogue::Level2StuntHint() { return LevelTable::Row(2)->extraHints[0]; }

}  // namespace progress
