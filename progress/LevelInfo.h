#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "progress/HintStep.h"
#include "progress/LevelCategory.h"
#include "progress/TextPair.h"
#include "progress/TimedHint.h"

namespace progress {

// Everything that makes one of the 40 levels differ from another, as far as the components
// that brief, time and dress a level need it. Nothing here is stored.
struct LevelInfo {
  int number;
  LevelCategory category;
  // Start value of the level clock in seconds; none for free flight and coins grab.
  std::optional<float> timeLimit;
  // Task description of the briefing panel.
  TextPair briefing;
  // Times quoted by the briefing's 3-star and 2-star labels ("4:20").
  std::string_view threeStarTime;
  std::string_view twoStarTime;
  // The English labels end in " seconds" (level 3 only).
  bool secondsInEnglishLabels;
  // None in level 1, which runs the controls tour instead.
  std::optional<TimedHint> hint;
  std::span<const HintStep> extraHints;
  // Sky preset letter 'A'..'I'.
  char skyPreset;
  // The rain objects are switched off at level start; otherwise they stay as authored.
  bool rainOff;
};

}  // namespace progress
