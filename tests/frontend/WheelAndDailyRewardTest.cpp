// The menu's fortune wheel and daily-reward calendar as the game ships them: turns from videos and
// the menu, a spin through the panel's own button paying the sector's coins, and what a claimed day
// gives (coins, the crafts of four days, the message in both languages) with the back key.
#include <stdlib.h>
#include <time.h>

#include <string>

#include "platform/core/WallClock.h"
#include "platform/rewards/DailyRewardCalendar.h"
#include "platform/rewards/FortuneWheel.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/frontend/MenuTestScene.h"

namespace frontend {
namespace {

constexpr const char* kMain = "Canvas/MainMenu";
constexpr const char* kWheel = "Canvas/PanelWheel";
constexpr const char* kCalendar = "Canvas/PanelDailyReward";
constexpr std::int64_t kNow = 1'800'000'000LL * platform::WallClock::kTicksPerSecond;

class WheelAndDailyRewardTest : public test::MenuTestScene {
 protected:
  void SetUp() override {
    MenuTestScene::SetUp();
    platform::WallClock::Pin(kNow);
    platform::FortuneWheel::freeTurnAvailable = false;
  }
  void TearDown() override {
    platform::WallClock::Unpin();
    platform::FortuneWheel::freeTurnAvailable = false;
    MenuTestScene::TearDown();
  }
  void OpenReturning(const std::string& lang = "en") {
    store().SetInt("start", 2);
    store().SetInt("ShowPrivacyPanel", 1);
    store().SetString("lang", lang);
    OpenMenu();
  }
  std::string Label(const std::string& path) { return Object(path).GetComponent<platform::Text>()->text; }
  MainMenu& menu() { return *Object("MenuController").GetComponent<MainMenu>(); }
  platform::FortuneWheel& Wheel() { return *Object(kWheel).GetComponent<platform::FortuneWheel>(); }
  platform::DailyRewardCalendar& Calendar() {
    return *Object(kCalendar).GetComponent<platform::DailyRewardCalendar>();
  }
  bool Usable(const std::string& path) { return Object(path).GetComponent<platform::Button>()->interactable; }
  void Wait(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Frame();
  }
  int Coins() { return store().GetInt("Coins"); }
  // Claims day `day` of the calendar: the days before it were claimed on earlier days.
  void ClaimDay(int day) {
    store().SetInt("DailyRewardClaims", day - 1);
    store().SetInt("DailyRewardLastDay", platform::WallClock::LocalDay(kNow) - 1);
    Tap(std::string(kMain) + "/ButtonDailyReward");
    Tap(std::string(kCalendar) + "/Card/ButtonClaim");
  }
};

TEST_F(WheelAndDailyRewardTest, AVideoTurnSpunThroughThePanelPaysTheSectorAndTheBadgeFollows) {
  OpenReturning();
  const std::string wheel = kWheel;
  EXPECT_FALSE(Shown(std::string(kMain) + "/ButtonWheel/TurnsBadge"));
  Tap(std::string(kMain) + "/ButtonWheel");
  // A fresh store: no turn, the spin button faded, the first free turn three hours away.
  EXPECT_FALSE(Usable(wheel + "/ButtonTurn"));
  EXPECT_FLOAT_EQ(Object(wheel + "/ButtonTurn").GetComponent<platform::CanvasGroup>()->alpha, 0.5f);
  EXPECT_EQ(Label(wheel + "/TimerText"), "03:00:00");
  EXPECT_EQ(store().GetString("LastFreeTurnTimeTicks"), platform::WallClock::Format(kNow));

  store().SetInt("fortunewheel", 2);
  Tap(wheel + "/ButtonVideoTurn");  // the test host grants the video at once
  EXPECT_EQ(store().GetInt("fortunewheel"), 3);
  EXPECT_EQ(Label(wheel + "/TurnsText"), "3");

  store().SetInt("Coins", 1000);
  Tap(wheel + "/ButtonTurn");
  EXPECT_EQ(store().GetInt("fortunewheel"), 2);
  Wait(4.2f);
  const int drawn = Wheel().drawnSector();
  ASSERT_GE(drawn, 0);
  const int value = Wheel().sectors[drawn]->RewardValue;
  EXPECT_EQ(Coins(), 1000 + value);
  EXPECT_TRUE(Shown(wheel + "/RewardText"));
  EXPECT_EQ(Label(wheel + "/RewardText"), "+" + std::to_string(value));
  Wait(1.5f);
  EXPECT_EQ(Label(wheel + "/Coins/CoinsText"), std::to_string(1000 + value));

  Tap(wheel + "/ButtonClose");
  EXPECT_TRUE(Shown(std::string(kMain) + "/ButtonWheel/TurnsBadge"));
  EXPECT_EQ(Label(std::string(kMain) + "/ButtonWheel/TurnsBadge/Count"), "2");
}

TEST_F(WheelAndDailyRewardTest, TheMenuGrantsAFreeTurnAndFreeCoinsOnlyAsksForAVideo) {
  OpenReturning();
  menu().AllButtonControls("videowheelchance");
  EXPECT_TRUE(platform::FortuneWheel::freeTurnAvailable);
  EXPECT_EQ(store().GetInt("fortunewheel"), 1);
  menu().FreeCoins();
  EXPECT_EQ(store().GetInt("adss_rewardVideo"), 1);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(WheelAndDailyRewardTest, ClaimedDaysPayCoinsAndTheirCrafts) {
  struct Case {
    int day;
    const char* craftKey;
    int before;  // the craft key's value before the claim
    int after;
  } cases[] = {
      {20, "BoughtCraft5", 0, 1}, {5, "BoughtCraft2", 0, 1}, {14, "BoughtCraft4", 1, 1},
      {27, "BoughtCraft7", 2, 2},  // a value of 2 or more is left alone
      {21, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    store().OpenMemory();
    if (c.craftKey) store().SetInt(c.craftKey, c.before);
    OpenReturning();
    store().SetInt("Coins", 100);
    ClaimDay(c.day);
    const int amount = Calendar().days[c.day - 1]->amount;
    EXPECT_GT(amount, 0);
    EXPECT_EQ(Coins(), 100 + amount);
    if (c.craftKey) {
      EXPECT_EQ(store().GetInt(c.craftKey), c.after);
    }
    for (int k = 1; k <= 12; ++k) {
      const std::string key = "BoughtCraft" + std::to_string(k);
      if (!c.craftKey || key != c.craftKey) {
        EXPECT_EQ(store().GetInt(key), 0) << key;
      }
    }
    EXPECT_TRUE(Shown(std::string(kCalendar) + "/Reward"));
    EXPECT_FALSE(Usable(std::string(kCalendar) + "/Card/ButtonClaim"));
  }
}

TEST_F(WheelAndDailyRewardTest, MessagesInBothLanguagesAndTheBackKey) {
  for (const std::string lang : {"en", "zh"}) {
    SCOPED_TRACE(lang);
    store().OpenMemory();
    OpenReturning(lang);
    EXPECT_TRUE(Shown(std::string(kMain) + "/ButtonDailyReward/Ready"));
    Tap(std::string(kMain) + "/ButtonDailyReward");
    EXPECT_EQ(Back(), "panelDailyReward");
    EXPECT_EQ(Label(std::string(kCalendar) + "/Card/Status"),
              lang == "zh" ? "你可以领取你的奖励！" : "You can claim your reward!");
    ClaimDay(10);  // day 10 pays 550 coins
    EXPECT_EQ(Label(std::string(kCalendar) + "/Reward/Card/Message"),
              lang == "zh" ? "你获得 550 金币!" : "You got 550 Coins!");
    // The next claim waits for the local midnight after now.
    const double left = Calendar().SecondsToNextClaim();
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 24 * 3600);
    const std::string status = Label(std::string(kCalendar) + "/Card/Status");
    EXPECT_EQ(status.rfind(lang == "zh" ? "请在" : "Come back in ", 0), 0u) << status;
    Tap(std::string(kCalendar) + "/Reward/Card/ButtonOk");
    EXPECT_FALSE(Shown(std::string(kCalendar) + "/Reward"));
    Escape();
    EXPECT_FALSE(Shown(kCalendar));
    EXPECT_TRUE(Shown(kMain));
    EXPECT_EQ(Back(), "panelMainMenu");
    EXPECT_FALSE(Shown(std::string(kMain) + "/ButtonDailyReward/Ready"));  // nothing waits now
  }
}

}  // namespace
}  // namespace frontend
