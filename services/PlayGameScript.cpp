/*
 * Passes button presses on to whichever game service is current, and starts a sign-in from Start
 * when the player is not signed in yet. Results of the reports are ignored, so a caller learns
 * nothing about success or failure.
 */
#include "services/PlayGameScript.h"

#include "platform/host/GameServices.h"
#include "platform/ui/Text.h"

namespace services {

using platform::GameServices;

REGISTER_COMPONENT(PlayGameScript) {
  t.Field("CheckingLogin", &PlayGameScript::CheckingLogin)
      .Method("UnlockAchievement", &PlayGameScript::UnlockAchievement)
      .Method("ShowAchievementUI", &PlayGameScript::ShowAchievementUI)
      .Method("ShowLeadboardUI", &PlayGameScript::ShowLeadboardUI);
}

void PlayGameScript::Start() {
  GameServices& platform = GameServices::Current();
  if (platform.IsSignedIn()) {
    // The label is written only when the player is already signed in at this point; a sign-in that
    // completes later leaves it as it was.
    if (CheckingLogin) CheckingLogin->text = "User is logged In";
    return;
  }
  platform::Ref<PlayGameScript> self = this;
  platform.SignIn([self](bool success) {
    if (PlayGameScript* script = self) script->LoginResult(success);
  });
}

// Failures are not acted upon: the player can play on without the platform.
void PlayGameScript::LoginResult(bool) {}

void PlayGameScript::UnlockAchievement(std::string id) {
  // An unlock is a progress report with the full value of 100.0, not a separate operation.
  GameServices::Current().ReportProgress(id, 100.0, [](bool, GameServices::Result) {});
}

void PlayGameScript::IncrementAchievement(std::string, int) {}

void PlayGameScript::AddScoreToLeaderboard(std::string leaderboardID, long score) {
  GameServices::Current().ReportScore(leaderboardID, score, [](bool, GameServices::Result) {});
}

void PlayGameScript::ShowAchievementUI() { GameServices::Current().ShowAchievements(); }

void PlayGameScript::ShowLeadboardUI() { GameServices::Current().ShowLeaderboards(); }

}  // namespace services
