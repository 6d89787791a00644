#pragma once
// The player's HUD size (80..140 %, "hudScale"): each widget placed at a point of the screen
// under the roots (buttons, bars, the clock) grows or shrinks about its own pivot, which sits at
// the corner or edge it is anchored to, and its offset from there grows alike, so the widgets at
// one corner keep their gaps and the HUD stays anchored at any window shape. Apply once. Areas
// stretched over the screen (touch areas, full-screen layers) keep their size.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace play {

class HudScale : public platform::Component {
  COMPONENT(HudScale)
 public:
  static constexpr int kSmallest = 80, kLargest = 140;

  std::vector<platform::Ref<platform::GameObject>> roots;

  // The stored setting as a factor: 0 (never set) is 1, the rest clamped to 0.8..1.4.
  static float StoredFactor();

  void Start() override;
  void Apply(float factor);
};

}  // namespace play
