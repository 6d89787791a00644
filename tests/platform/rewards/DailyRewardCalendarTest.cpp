// The daily-reward calendar: one claim per local calendar day, in order and round again, and no
// second claim by setting the clock back.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/WallClock.h"
#include "platform/rewards/DailyRewardCalendar.h"
#include "platform/store/SaveStore.h"

using namespace platform;

namespace {

class ClaimProbe : public Component {
  COMPONENT(ClaimProbe)
 public:
  std::vector<int> days;
  void Claimed(int day) { days.push_back(day); }
};
REGISTER_COMPONENT(ClaimProbe) { t.Method("Claimed", &ClaimProbe::Claimed); }

constexpr std::int64_t kSecond = WallClock::kTicksPerSecond;
constexpr std::int64_t kHour = 3600 * kSecond;

constexpr const char* kCalendar = R"({"objects": [
  {"name": "Probe", "components": [{"type": "ClaimProbe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Calendar", "components": [{"type": "RectTransform"},
      {"type": "DailyRewardCalendar", "days": ["Canvas/Calendar/D1", "Canvas/Calendar/D2", "Canvas/Calendar/D3"],
       "claimButton": "Canvas/Calendar/Claim", "onClaim": [{"target": "Probe", "method": "Claimed"}]}],
     "children": [
      {"name": "D1", "components": [{"type": "RectTransform"}, {"type": "DailyRewardDay", "unit": "Coins",
        "amount": 100, "claimedMark": "Canvas/Calendar/D1/Done", "nextMark": "Canvas/Calendar/D1/Next"}],
       "children": [{"name": "Done", "active": false}, {"name": "Next", "active": false}]},
      {"name": "D2", "components": [{"type": "RectTransform"}, {"type": "DailyRewardDay", "unit": "Coins",
        "amount": 200, "claimedMark": "Canvas/Calendar/D2/Done", "nextMark": "Canvas/Calendar/D2/Next"}],
       "children": [{"name": "Done", "active": false}, {"name": "Next", "active": false}]},
      {"name": "D3", "components": [{"type": "RectTransform"}, {"type": "DailyRewardDay", "unit": "Coins",
        "amount": 300}]},
      {"name": "Claim", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]}]}]})";

class DailyRewardCalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // China's time, UTC+8 without daylight saving, written so that no zone database is needed.
    const char* tz = getenv("TZ");
    if (tz) oldTz_ = tz;
    hadTz_ = tz != nullptr;
    setenv("TZ", "CST-8", 1);
    tzset();
    SaveStore::Get().OpenMemory();
    At(2027, 1, 2, 10);
    LogCapture log;
    ASSERT_TRUE(engine_.scenes().LoadNowFromText(kCalendar, "calendar.json"));
    ASSERT_FALSE(log.Contains("calendar.json")) << log.Text();
    Frames();
  }
  void TearDown() override {
    WallClock::Unpin();
    if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    SaveStore::Get().OpenMemory();
  }

  // Pins the clock to a local date and hour in the test's zone.
  void At(int y, int m, int d, int hour, int minute = 0) {
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = m - 1;
    local.tm_mday = d;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    WallClock::Pin(static_cast<std::int64_t>(mktime(&local)) * kSecond);
  }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(1.0f / 60.0f);
  }
  GameObject& Object(const char* path) { return *engine_.activeScene().FindPath(path); }
  DailyRewardCalendar& Calendar() { return *Object("Canvas/Calendar").GetComponent<DailyRewardCalendar>(); }
  std::vector<int>& Claimed() { return Object("Probe").GetComponent<ClaimProbe>()->days; }
  int Coins() { return SaveStore::Get().GetInt("Coins"); }
  bool ClaimUsable() { return Object("Canvas/Calendar/Claim").GetComponent<Button>()->interactable; }
  void Claim() {
    Calendar().Claim();
    Frames();
  }

  Engine engine_;
  std::string oldTz_;
  bool hadTz_ = false;
};

TEST(WallClockTest, LocalDaysFollowTheZoneAndTicksRoundTripAsText) {
  setenv("TZ", "CST-8", 1);
  tzset();
  // 2027-01-01 16:00 UTC is already 2 January in China.
  const std::int64_t t = 1'798'819'200LL * WallClock::kTicksPerSecond;
  EXPECT_EQ(WallClock::LocalDay(t), WallClock::LocalDay(t - kSecond) + 1);
  EXPECT_EQ(WallClock::LocalDayStart(WallClock::LocalDay(t)), t);
  EXPECT_EQ(WallClock::LocalDayStart(WallClock::LocalDay(t) + 1), t + 24 * kHour);
  unsetenv("TZ");
  tzset();
  EXPECT_EQ(WallClock::Parse(WallClock::Format(-123456789012345678LL)), -123456789012345678LL);
  for (const char* bad : {"", "12a", " 1", "99999999999999999999", "1.5"})
    EXPECT_FALSE(WallClock::Parse(bad).has_value()) << bad;
}

TEST_F(DailyRewardCalendarTest, OneClaimPerLocalDayInOrderAndRoundAgain) {
  EXPECT_TRUE(ClaimUsable());
  EXPECT_TRUE(Object("Canvas/Calendar/D1/Next").activeSelf());
  Claim();
  EXPECT_EQ(Claimed(), std::vector<int>{1});
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(Object("Canvas/Calendar/D1/Done").activeSelf());
  EXPECT_TRUE(Object("Canvas/Calendar/D2/Next").activeSelf());

  // Not again today, however often it is asked; the wait is until local midnight.
  EXPECT_FALSE(ClaimUsable());
  Claim();
  At(2027, 1, 2, 23, 59);
  Claim();
  EXPECT_EQ(Claimed(), std::vector<int>{1});
  EXPECT_DOUBLE_EQ(Calendar().SecondsToNextClaim(), 60);

  At(2027, 1, 3, 0, 0);
  Frames();
  EXPECT_TRUE(ClaimUsable());
  EXPECT_DOUBLE_EQ(Calendar().SecondsToNextClaim(), 0);
  Claim();
  // Days missed are not made up: the next claim pays the next day in the list.
  At(2027, 1, 9, 8);
  Claim();
  At(2027, 1, 10, 8);
  Claim();
  EXPECT_EQ(Claimed(), (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(Coins(), 100 + 200 + 300 + 100);
  EXPECT_FALSE(Object("Canvas/Calendar/D2/Done").activeSelf());
}

TEST_F(DailyRewardCalendarTest, SettingTheClockBackGivesNoSecondClaim) {
  Claim();
  // The player sets the date back a day, or a week: still nothing.
  At(2027, 1, 1, 10);
  Frames();
  EXPECT_FALSE(ClaimUsable());
  Claim();
  At(2026, 12, 25, 10);
  Claim();
  EXPECT_EQ(Claimed(), std::vector<int>{1});

  // The calendar was seen on the 5th (clock set forward, nothing claimed), then the clock goes
  // back to the 3rd: a new local day since the claim, but earlier than already seen.
  At(2027, 1, 5, 12);
  Object("Canvas/Calendar").SetActive(false);
  Object("Canvas/Calendar").SetActive(true);
  At(2027, 1, 3, 12);
  Frames();
  EXPECT_FALSE(Calendar().CanClaim());
  Claim();
  EXPECT_EQ(Claimed(), std::vector<int>{1});
  EXPECT_DOUBLE_EQ(Calendar().SecondsToNextClaim(), 48 * 3600);

  // Time catches up with what was seen, and the claim is there again.
  At(2027, 1, 5, 12);
  Claim();
  EXPECT_EQ(Claimed(), (std::vector<int>{1, 2}));
  EXPECT_EQ(Coins(), 300);
}

TEST_F(DailyRewardCalendarTest, TheLastClaimSurvivesInTheStore) {
  Claim();
  // A new start of the game (the store kept in memory here): the claim of today is remembered.
  LogCapture log;
  ASSERT_TRUE(engine_.scenes().LoadNowFromText(kCalendar, "calendar.json"));
  Frames();
  EXPECT_FALSE(Calendar().CanClaim());
  EXPECT_EQ(Calendar().NextDay(), 2);
  EXPECT_TRUE(Object("Canvas/Calendar/D1/Done").activeSelf());
}

}  // namespace
