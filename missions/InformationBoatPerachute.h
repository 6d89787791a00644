#pragma once
// A plain waypoint mover for props that circle on a path (boats, parachutes): it faces the
// waypoint it heads for and slides towards it at `speed`, in every level, with no level logic.
//
// Scene: `wayPoints` (positions only; at least one), `minDist` (arrival radius), `speed`
// (units/s), `rand` (pick the next waypoint at random), `go`.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace missions {

class InformationBoatPerachute : public platform::Component {
  COMPONENT(InformationBoatPerachute)
 public:
  std::vector<platform::Ref<platform::GameObject>> wayPoints;
  int num = 0;
  float minDist = 5;
  float speed = 20;
  bool rand = false;
  bool go = true;

  void Update() override;
};

}  // namespace missions
