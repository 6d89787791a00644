#pragma once
#include <optional>

#include "progress/PlayerTexts.h"

namespace progress {

// A later hint of a level, counted from the start of the hints: at `at` the text becomes
// `text` (no text: the panel keeps the text it has), the panel opens at `showAt` and closes
// at `hideAt`.
struct HintStep {
  float at;
  std::optional<TextKey> text;
  float showAt;
  float hideAt;
};

}  // namespace progress
