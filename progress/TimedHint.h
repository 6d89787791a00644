#pragma once
#include "progress/PlayerTexts.h"

namespace progress {

// The in-play hint of a level: its text is written when the hints start, the instruction panel
// opens `showAt` and closes `hideAt` seconds later (both counted from the start of the hints).
struct TimedHint {
  TextKey text;
  float showAt;
  float hideAt;
};

}  // namespace progress
