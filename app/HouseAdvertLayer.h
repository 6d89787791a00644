#pragma once
// The desktop advertising layer: at the start of every frame it takes the placement flags the
// game raised (services::AdvertPlacements) and asks the desktop host for a house advert; while
// the advert is up, Escape, Return, Space and the gamepad's A and B skip it once it may be
// skipped, and no key or button press reaches the game under it. Added after the input module,
// and only when the desktop host is installed: other hosts bring their own advertising.
#include "platform/core/EngineModule.h"

namespace contrail {

class HouseAdvertLayer : public platform::EngineModule {
 public:
  void BeginFrame() override;
};

}  // namespace contrail
