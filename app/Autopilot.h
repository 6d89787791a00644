#pragma once
// Flies the current level with nothing but the player's controls: the steering axes ("Mouse X"
// banks, "Mouse Y" pitches, as the on-screen stick does), the throttle bar and the HUD buttons it
// taps through the script hooks. It steers for what the guidance arrow follows (enemies, stunt
// targets, rings, the finish) and for the level's own goal (level 6: a landing inside the
// airfield). Used by tests to prove levels can be finished, and as the game's demo mode.
#include <memory>
#include <string>

#include "app/AutopilotStrike.h"
#include "platform/core/Object.h"
#include "platform/core/Vector3.h"

namespace platform {
class GameObject;
class Scrollbar;
}

namespace flight {
class ButtonHandler;
}

namespace contrail {

class ScriptHooks;
class AutopilotStunt;

class Autopilot {
 public:
  explicit Autopilot(ScriptHooks& hooks);
  ~Autopilot();

  // Sets the controls for the coming frame.
  void BeforeFrame(float dt);
  // True a few seconds after the level was finished or failed, once the end panel is up.
  bool done() const { return done_; }

  struct Goal {
    platform::Vector3 point;
    platform::Vector3 axis;  // direction to pass through it (zero: any)
    bool landing = false;
    float throttle = -1;     // a set throttle (negative: full, or the landing's)
    bool brake = false;      // hold the brake button
    bool airBrakes = false;  // hold the air-brake button
    float yaw = 0;           // the yaw axis (rudder), -1..1
    float clearance = 60;    // height above ground below which it climbs
  };
  // The direction to fly through a target: from its entry to its exit when it has a sibling
  // exit trigger, otherwise along the target's own forward axis.
  static platform::Vector3 PassAxis(const platform::GameObject& target);

 private:
  void TapWhenShown(const char* action, bool& tapped);
  bool FindGoal(const platform::GameObject& player, Goal& goal);
  void Steer(const platform::GameObject& player, const Goal& goal, float dt);
  void SetThrottle(float value);
  void HoldBrake(bool held);
  void HoldAirBrakes(bool held);

  ScriptHooks& hooks_;
  double time_ = 0;
  double endedAt_ = -1;
  float lastDt_ = 0;
  bool accepted_ = false;
  bool raceStarted_ = false;
  bool done_ = false;
  bool onFinal_ = false;  // level 6: lined up for the landing
  bool braking_ = false;
  bool airBraking_ = false;
  platform::Ref<flight::ButtonHandler> airBrakeButton_;
  platform::Ref<platform::Scrollbar> throttleBar_;
  std::unique_ptr<AutopilotStunt> stunt_;  // stunt, parking and calligraphy levels, level 7
  AutopilotStrike strike_;                 // missile and fire levels
};

}  // namespace contrail
