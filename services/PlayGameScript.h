#pragma once
// Signs the player in to the game-services platform as it starts, and offers the platform's
// operations to buttons: unlock an achievement, report a score, open the platform's screens.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class Text;
}

namespace services {

class PlayGameScript : public platform::Component {
  COMPONENT(PlayGameScript)
 public:
  platform::Ref<platform::Text> CheckingLogin;

  void Start() override;
  void UnlockAchievement(std::string id);
  void IncrementAchievement(std::string id, int stepsToIncrement);
  void AddScoreToLeaderboard(std::string leaderboardID, long score);
  void ShowAchievementUI();
  void ShowLeadboardUI();

 private:
  void LoginResult(bool success);
};

}  // namespace services
