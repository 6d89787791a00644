#pragma once
// Flies the current level with nothing but the player's controls: the steering axes ("Mouse X"
// banks, "Mouse Y" pitches, as the on-screen stick does), the throttle bar and the HUD buttons it
// taps through the script hooks. It steers for what the guidance arrow follows (enemies, stunt
// targets, rings, the finish) and for the level's own goal (level 6: a landing inside the
// airfield). Used by tests to prove levels can be finished, and as the game's demo mode.
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Vector3.h"

namespace platform {
class GameObject;
class Scrollbar;
}

namespace contrail {

class ScriptHooks;

class Autopilot {
 public:
  explicit Autopilot(ScriptHooks& hooks) : hooks_(hooks) {}

  // Sets the controls for the coming frame.
  void BeforeFrame(float dt);
  // True a few seconds after the level was finished or failed, once the end panel is up.
  bool done() const { return done_; }

 private:
  struct Goal {
    platform::Vector3 point;
    platform::Vector3 axis;  // direction to pass through it (zero: any)
    bool landing = false;
  };
  void TapWhenShown(const char* action, bool& tapped);
  bool FindGoal(const platform::GameObject& player, Goal& goal);
  void Steer(const platform::GameObject& player, const Goal& goal, float dt);
  void SetThrottle(float value);

  ScriptHooks& hooks_;
  double time_ = 0;
  double endedAt_ = -1;
  float lastDt_ = 0;
  bool accepted_ = false;
  bool raceStarted_ = false;
  bool done_ = false;
  bool onFinal_ = false;  // level 6: lined up for the landing
  platform::Ref<platform::Scrollbar> throttleBar_;
};

}  // namespace contrail
