#pragma once
// The autopilot's goals in the levels of racing, catching and coins: following the cargo plane
// and catching its drops, taking coins and fuel and keeping clear of birds, chasing free flight's
// checkpoints, waiting for the next parachute on a circuit, and the information flight with the
// jump and the parachutist's landing on the runway. Which applies comes from the level's row
// (its opponent, spawning, checkpoint chain, balloons, parachute landing; the sea levels are flown
// over the sea). Everything goes through the player's controls.
#include "platform/core/Vector3.h"

namespace platform {
class GameObject;
}

namespace contrail {

class ScriptHooks;

class AutopilotMissions {
 public:
  struct Goal {
    platform::Vector3 point;
    platform::Vector3 axis;  // direction to pass through it (zero: any)
    float throttle = 1;
  };
  // The goal of the craft in these levels; false when the level is not one of them (or it has
  // nothing to say), so the common rules apply.
  static bool FindGoal(int level, const platform::GameObject& player, Goal& goal);
  // The parachute level after the rings: jumps over the runway and steers the parachutist. True
  // while it has the controls (the craft is then left alone).
  static bool Jump(int level, const platform::GameObject& player, ScriptHooks& hooks);
};

}  // namespace contrail
