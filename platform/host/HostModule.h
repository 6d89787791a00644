#pragma once
// Runs the installed host once per frame: advances its screens by the frame's real time and
// delivers its messages before the frame's game code runs.
#include "platform/core/EngineModule.h"

namespace platform {

class HostModule : public EngineModule {
 public:
  void BeginFrame() override;
};

}  // namespace platform
