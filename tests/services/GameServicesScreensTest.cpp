// The local game services' screens in the menu scene as the game ships it: opened from the main
// menu, filled from what the player earned, closed by their button or the back key.
#include <memory>

#include "platform/host/LocalGameServices.h"
#include "platform/ui/Text.h"
#include "services/AchievementNames.h"
#include "services/LeaderboardNames.h"
#include "tests/frontend/MenuTestScene.h"

namespace services {
namespace {

constexpr const char* kAchievements = "Canvas/PanelAchievements";
constexpr const char* kLeaderboard = "Canvas/PanelLeaderboard";

// Each test gets its own LocalGameServices, installed over whatever was there before. The
// installed unique_ptr owns it, and local only borrows it, so local is good until TearDown puts
// the previous services back.
class GameServicesScreensTest : public frontend::test::MenuTestScene {
 protected:
  void SetUp() override {
    MenuTestScene::SetUp();
    auto owned = std::make_unique<platform::LocalGameServices>(AllAchievementIds(), AllLeaderboardIds());
    local = owned.get();
    // The fixed clock gives everything earned or scored in a test the same moment. Noon UTC falls
    // on the 14th, 15th or 16th in whatever time zone the date is written, so the tests compare
    // only the start "2027-01-1".
    local->clock = [] { return std::int64_t{1800014400}; };  // 2027-01-15 12:00 UTC
    previous = platform::GameServices::Install(std::move(owned));
  }
  void TearDown() override {
    // Undoes SetUp in reverse order: the services go back first, then the menu scene is torn down.
    platform::GameServices::Install(std::move(previous));
    MenuTestScene::TearDown();
  }
  // These values must be in the store before the menu opens. With them the main menu's buttons can
  // be tapped at once; without them the profile entry panel comes up first, as the last test
  // shows.
  void OpenReturning() {
    store().SetInt("start", 2);
    store().SetInt("ShowPrivacyPanel", 1);
    OpenMenu();
  }
  std::string Label(const std::string& path) { return Object(path).GetComponent<platform::Text>()->text; }

  platform::LocalGameServices* local = nullptr;
  std::unique_ptr<platform::GameServices> previous;
};

TEST_F(GameServicesScreensTest, TheAchievementListShowsWhatWasEarnedAndTheBackKeyClosesIt) {
  store().SetString("lang", "en");
  OpenReturning();
  EXPECT_TRUE(local->IsSignedIn()) << "the menu signs the player in";
  local->ReportProgress("CrazyRider", 100, nullptr);

  Tap("Canvas/MainMenu/ButtonAchievements");
  ASSERT_TRUE(Shown(kAchievements));
  EXPECT_EQ(Back(), "panelAchievements");
  const std::string dialog = std::string(kAchievements) + "/Dialog/";
  EXPECT_EQ(Label(dialog + "Row0/Title"), "Beginner Rider");
  EXPECT_EQ(Label(dialog + "Row1/Info"), "Finish your first level");
  EXPECT_EQ(Label(dialog + "Row1/State"), "Not earned yet");
  // rfind with position 0 matches only at the start of the string, so this is a prefix test that
  // leaves the day's last digit open.
  EXPECT_EQ(Label(dialog + "Row2/State").rfind("Earned 2027-01-1", 0), 0u) << Label(dialog + "Row2/State");
  EXPECT_EQ(Label(dialog + "Status"), "Signed in to the local game services");

  Escape();
  EXPECT_FALSE(Shown(kAchievements));
  EXPECT_EQ(Back(), "panelMainMenu");
  EXPECT_FALSE(Shown("Canvas/PanelExit")) << "the back key closed the list, not the menu";
  EXPECT_TRUE(Shown("Canvas/MainMenu"));
}

TEST_F(GameServicesScreensTest, TheLeaderboardListsTheBestRunsInTheChosenLanguage) {
  store().SetString("lang", "zh");
  OpenReturning();
  Tap("Canvas/MainMenu/ButtonLeaderboard");
  ASSERT_TRUE(Shown(kLeaderboard));
  const std::string dialog = std::string(kLeaderboard) + "/Dialog/";
  EXPECT_TRUE(Shown(dialog + "NoScores"));
  EXPECT_FALSE(Shown(dialog + "Place1"));
  EXPECT_EQ(Label(dialog + "Status"), "已登录本机游戏服务");
  Tap(dialog + "ButtonClose");
  EXPECT_FALSE(Shown(kLeaderboard));

  // Reported out of order, so the places 8, 5, 3 prove sorting by score and not by arrival. The
  // panel was closed before this and has to be opened again to show them.
  for (long long run : {3, 8, 5}) local->ReportScore("HighScore", run, nullptr);
  Tap("Canvas/MainMenu/ButtonLeaderboard");
  EXPECT_FALSE(Shown(dialog + "NoScores"));
  EXPECT_EQ(Label(dialog + "Place1/Score"), "8");
  EXPECT_EQ(Label(dialog + "Place2/Score"), "5");
  EXPECT_EQ(Label(dialog + "Place3/Score"), "3");
  EXPECT_EQ(Label(dialog + "Place1/Date").rfind("2027-01-1", 0), 0u) << Label(dialog + "Place1/Date");
  EXPECT_FALSE(Shown(dialog + "Place4"));
}

TEST_F(GameServicesScreensTest, JoiningOnTheFirstStartEarnsTheFirstAchievement) {
  // Nothing is stored beforehand, so this is a first start. Skipping the form is enough to earn
  // the first achievement, and only BeginnerRider, not StuntRider, may be unlocked by it.
  OpenMenu();
  ASSERT_TRUE(Shown("Canvas/PanelProfileEntry"));
  Tap("Canvas/PanelProfileEntry/Form/ButtonSkip");
  EXPECT_TRUE(local->AchievementState("BeginnerRider").unlocked);
  EXPECT_FALSE(local->AchievementState("StuntRider").unlocked);
}

}  // namespace
}  // namespace services
