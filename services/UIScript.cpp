/*
 * Connects the buttons to the run's points, to a stored achievement counter and to the service's
 * screens. Point and restart presses go to ManagerScript, which changes the counter and calls back
 * UpdatePointText, so the label is redrawn from there and not by the button methods.
 */
#include "services/UIScript.h"

#include <limits>
#include <string>

#include "platform/host/GameServices.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Text.h"
#include "progress/StoreKeys.h"
#include "services/AchievementNames.h"
#include "services/ManagerScript.h"

namespace services {

using platform::GameServices;

platform::Ref<UIScript> UIScript::Instance;

REGISTER_COMPONENT(UIScript) {
  t.Field("pointsTxt", &UIScript::pointsTxt)
      .Method("GetPoint", &UIScript::GetPoint)
      .Method("Restart", &UIScript::Restart)
      .Method("Unlock", &UIScript::Unlock)
      .Method("ShowAchievements", &UIScript::ShowAchievements)
      .Method("ShowLeaderboard", &UIScript::ShowLeaderboard)
      .Method("UpdatePointText", &UIScript::UpdatePointText);
}

void UIScript::Start() { Instance = this; }

void UIScript::GetPoint() {
  // A press before ManagerScript has set its Instance is ignored.
  if (ManagerScript* manager = ManagerScript::Instance) manager->IncrementCounter();
}

void UIScript::Restart() {
  if (ManagerScript* manager = ManagerScript::Instance) manager->RestartGame();
}

void UIScript::Unlock() {
  platform::SaveStore& store = platform::SaveStore::Get();
  const int uses = store.GetInt(progress::keys::Unlock_Achievement);
  // Counting stops at the largest int rather than wrapping round to negative counts.
  store.SetInt(progress::keys::Unlock_Achievement, uses == std::numeric_limits<int>::max() ? uses : uses + 1);
  // The choice below uses the count after the increase: a stored -1 becomes 0 and gives
  // BeginnerRider, a stored 0 becomes 1 and gives StuntRider, a stored 5 becomes 6 and gives
  // CrazyRider.
  const int n = store.GetInt(progress::keys::Unlock_Achievement);
  // A stored -2 has become -1 and is already saved by now; only the report is skipped.
  if (n < 0) return;
  const AchievementNames name = n == 0   ? AchievementNames::BeginnerRider
                                : n == 1 ? AchievementNames::StuntRider
                                         : AchievementNames::CrazyRider;
  GameServices::Current().ReportProgress(AchievementId(name), 100.0, nullptr);
}

void UIScript::ShowAchievements() { GameServices::Current().ShowAchievements(); }

void UIScript::ShowLeaderboard() { GameServices::Current().ShowLeaderboards(); }

void UIScript::UpdatePointText() {
  if (pointsTxt) pointsTxt->text = std::to_string(ManagerScript::Counter);
}

}  // namespace services
