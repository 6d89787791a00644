#pragma once
#include <string_view>

#include "progress/LevelCategory.h"

namespace progress {

// Where a category's levels sit and which stored counters record its progress.
struct CategoryInfo {
  LevelCategory category;
  int firstLevel;
  int levelCount;
  // How many of its levels have been completed ("chap1LevelsLockImages" for the story mode);
  // empty for the single-level modes.
  std::string_view levelsKey;
  // Completion shown as a bar (value x 0.25); empty where there is none.
  std::string_view completionKey;

  // The category's k-th level, k counted from 1.
  constexpr int Level(int k) const { return firstLevel + k - 1; }
  constexpr bool Contains(int level) const { return level >= firstLevel && level < firstLevel + levelCount; }
};

}  // namespace progress
