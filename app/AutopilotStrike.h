#pragma once
// The autopilot's part in the missile and fire levels (4, 11-14; 5, 19-22), with the player's
// controls only. Missile levels: fly at the first target left, low enough over the sea to bring
// the nose onto a boat, press the missile button as soon as it lights up, and pull up over a
// target that comes too close. Fire levels: scoop water through the rings low over the sea,
// then fly over the first fire and press the water button while it is armed.
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Vector3.h"

namespace platform {
class Button;
class GameObject;
}

namespace contrail {

class ScriptHooks;

class AutopilotStrike {
 public:
  struct Aim {
    platform::Vector3 point;
    platform::Vector3 axis;  // zero: any direction
    float clearance = 0;     // the height above ground below which the autopilot climbs
  };

  explicit AutopilotStrike(ScriptHooks& hooks) : hooks_(hooks) {}

  // Where to fly in a missile or fire level; false in other levels (or with nothing left).
  bool FindAim(int level, const platform::GameObject& player, Aim& aim);
  // Presses the level's button when it is armed.
  void Press(int level);

 private:
  void TapIfArmed(platform::Ref<platform::Button>& button, const char* path, double interval);

  ScriptHooks& hooks_;
  platform::Ref<platform::Button> missileButton_, waterButton_;
  double lastTap_ = -1e9;
};

}  // namespace contrail
