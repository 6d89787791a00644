#pragma once
#include "platform/core/Color.h"
#include "progress/SkyPreset.h"

namespace progress {

class SkyPresets {
 public:
  // Preset 'A'..'I'; null for any other letter.
  static const SkyPreset* Find(char letter);

  // The scene's ambient light colour under the ambient override.
  static constexpr platform::Color kOverrideAmbient{0.0f, 0.5862f, 1.0f, 1.0f};
};

}  // namespace progress
