/*
 * Registers named readers that turn the shared level state and the player craft's motion into text
 * for scripts. Each reader looks its value up when it is called, so registering needs no scene or
 * player and a script sees the state of that moment.
 */
#include "app/GameFlags.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/ScenarioScript.h"
#include "state/LevelState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "missions/TimeCountDown.h"
#include "play/AllCraftCollisionControls.h"

namespace contrail {
namespace {
// std::to_string would give 1 or 0, while scripts write true or false.
std::string Bool(bool b) { return b ? "true" : "false"; }

// The player craft's position (m), speed (m/s), heading (degrees clockwise from +z, -180..180)
// and bank (degrees, right wing down positive), for scripts that fly.
std::string Craft(char what) {
  // Looked up on each call, so no pointer outlives a scene change. Without a player the result is
  // a text, not a number.
  platform::GameObject* player = platform::GameObject::FindWithTag("Player");
  if (!player) return "no player";
  const platform::Vector3 p = player->transform().position();
  const platform::Vector3 forward = player->transform().forward();
  const platform::Vector3 right = player->transform().right();
  switch (what) {
    case 'h':
      // With x as the first argument the angle runs from +z towards +x: a forward of (1, 0, 0)
      // gives 90. The factor is degrees per radian.
      return std::to_string(std::atan2(forward.x, forward.z) * 57.29578f);
    case 'b':
      // right.y is the sine of the wing's angle above the horizon, so the minus makes right wing
      // down positive: -0.5 gives 30. Rounding can push a unit vector's part just past 1, where
      // asin returns NaN; the clamp prevents that.
      return std::to_string(-std::asin(std::clamp(right.y, -1.0f, 1.0f)) * 57.29578f);
    case 'x':
      return std::to_string(p.x);
    case 'y':
      return std::to_string(p.y);
    case 'z':
      return std::to_string(p.z);
    // Speed, asked for with 's'; a craft without a Rigidbody reads as 0.
    default: {
      platform::Rigidbody* body = player->GetComponent<platform::Rigidbody>();
      return std::to_string(body ? body->velocity().magnitude() : 0.0f);
    }
  }
}
}  // namespace

void RegisterGameFlags() {
  using play::AllCraftCollisionControls;
  ScriptFlags::Register("levelFinished", [] { return Bool(AllCraftCollisionControls::levelFinished); });
  ScriptFlags::Register("levelFailed", [] { return Bool(AllCraftCollisionControls::levelFailed); });
  ScriptFlags::Register("infoCrashOfCraft", [] { return Bool(AllCraftCollisionControls::infoCrashOfCraft); });
  ScriptFlags::Register("_circleCounter", [] { return std::to_string(AllCraftCollisionControls::_circleCounter); });
  ScriptFlags::Register("_stuntConter", [] { return std::to_string(AllCraftCollisionControls::_stuntConter); });
  ScriptFlags::Register("_parachuteCounter", [] { return std::to_string(AllCraftCollisionControls::_parachuteCounter); });
  ScriptFlags::Register("_parachuteWasted", [] { return std::to_string(AllCraftCollisionControls::_parachuteWasted); });
  ScriptFlags::Register("_stuntFireWater", [] { return std::to_string(AllCraftCollisionControls::_stuntFireWater); });
  ScriptFlags::Register("missileHitCounter", [] { return std::to_string(AllCraftCollisionControls::missileHitCounter); });
  // Scripts see the enumerator's number, so reordering the causes changes what their expectations
  // mean.
  ScriptFlags::Register("failureCause", [] { return std::to_string(static_cast<int>(state::LevelState::failureCause)); });
  ScriptFlags::Register("craftX", [] { return Craft('x'); });
  ScriptFlags::Register("craftY", [] { return Craft('y'); });
  ScriptFlags::Register("craftZ", [] { return Craft('z'); });
  ScriptFlags::Register("craftSpeed", [] { return Craft('s'); });
  ScriptFlags::Register("craftHeading", [] { return Craft('h'); });
  ScriptFlags::Register("craftBank", [] { return Craft('b'); });
  ScriptFlags::Register("_countDownTimeLeft", [] { return std::to_string(missions::TimeCountDown::_countDownTimeLeft); });
}

}  // namespace contrail
