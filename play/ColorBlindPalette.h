#pragma once
// The colour-blind-safe look of what the player flies for ("colorBlind" = 1): the colours of
// rings, cages, targets and opponents are swapped for a palette that stays apart under every
// common colour-vision deficiency (fromColors[i] becomes toColors[i] on every mesh of the scene,
// loaded level or not), the guidance arrow takes its own colour, and each object named
// "ColorBlindCue" is shown: the shape marks that tell the kinds apart without colour (the marks
// on a ring, the cross over a target, the arrow's white tip). Off, nothing changes.
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace play {

class ColorBlindPalette : public platform::Component {
  COMPONENT(ColorBlindPalette)
 public:
  static constexpr const char* kCueName = "ColorBlindCue";

  std::vector<platform::Color> fromColors;
  std::vector<platform::Color> toColors;
  std::vector<platform::Ref<platform::GameObject>> arrow;  // recoloured to arrowColor, children too
  platform::Color arrowColor = platform::Color::white();

  void Start() override;
  void Apply();
  bool applied() const { return applied_; }

 private:
  bool applied_ = false;
};

}  // namespace play
