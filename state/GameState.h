#pragma once
// Every class-wide field of the game in one reset: what a fresh process starts with. Tests and
// benchmarks call it between runs; the game itself never does (the fields survive scene loads
// and each is set where its rule says).
#include "progress/BriefingFlag.h"
#include "state/FlightState.h"
#include "state/FrontendState.h"
#include "state/LevelState.h"
#include "state/MissionState.h"
#include "state/PresentationState.h"
#include "state/ServicesState.h"

namespace state {

struct GameState {
  static void Reset();
};

}  // namespace state
