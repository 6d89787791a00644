#include "app/GameFlags.h"

#include <string>

#include "app/ScenarioScript.h"
#include "missions/TimeCountDown.h"
#include "play/AllCraftCollisionControls.h"

namespace contrail {
namespace {
std::string Bool(bool b) { return b ? "true" : "false"; }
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
  ScriptFlags::Register("_countDownTimeLeft", [] { return std::to_string(missions::TimeCountDown::_countDownTimeLeft); });
}

}  // namespace contrail
