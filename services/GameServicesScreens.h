#pragma once
// The desktop game-services platform's own screens, in the menu scene: the achievement list
// (each achievement with its name, what earns it and whether and when it was earned) and the
// leaderboard (the best runs with their dates, and whether the player is signed in). While the
// component is live it is the local service's presenter, so ShowAchievements and
// ShowLeaderboards open these panels; the back key (MobileBackButton) and the close buttons call
// Close. Texts come from the player texts ("achievement_<id>", "achievement_<id>_info").
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace services {

class GameServicesScreens : public platform::Component {
  COMPONENT(GameServicesScreens)
 public:
  static constexpr const char* kAchievementsPanel = "panelAchievements";
  static constexpr const char* kLeaderboardPanel = "panelLeaderboard";

  platform::Ref<platform::GameObject> panelAchievements;
  platform::Ref<platform::GameObject> panelLeaderboard;
  // One row per achievement, in the service's order.
  std::vector<platform::Ref<platform::Text>> achievementTitles;
  std::vector<platform::Ref<platform::Text>> achievementInfos;
  std::vector<platform::Ref<platform::Text>> achievementStates;
  std::vector<platform::Ref<platform::Image>> achievementIcons;
  // One row per place on the leaderboard, best first.
  std::vector<platform::Ref<platform::GameObject>> scoreRows;
  std::vector<platform::Ref<platform::Text>> scoreTexts;
  std::vector<platform::Ref<platform::Text>> scoreDates;
  platform::Ref<platform::GameObject> noScores;
  platform::Ref<platform::Text> achievementsStatus;
  platform::Ref<platform::Text> leaderboardStatus;

  void OnEnable() override;
  void OnDisable() override;

  void OpenAchievements();
  void OpenLeaderboard();
  void Close();
  bool open() const;

 private:
  void FillAchievements();
  void FillLeaderboard();
  std::string Status() const;
};

}  // namespace services
