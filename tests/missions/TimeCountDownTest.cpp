/*
 * Exercises the level clock: its label format, the countdown from the level's limit, the red
 * pulsing warning, the failure at time-out and the extra time. The time left is a static value
 * that outlives a scene, and the tests write to it to jump close to a limit instead of waiting. A
 * frame shows the time first and subtracts its step afterwards. The flags for a finished, failed
 * or crashed level stop the clock, so they are cleared between cases.
 */
#include "missions/TimeCountDown.h"

#include <gtest/gtest.h>

#include "platform/core/Tween.h"
#include "platform/ui/Text.h"
#include "tests/play/PlayTestScene.h"

namespace missions {
namespace {

using play::AllCraftCollisionControls;
using play::test::json;

// Seconds are rounded before minutes are split off, so 59.6 becomes 60 and reads 01:00. Halves go
// to the even number: 89.5 and 90.5 both give 90, while 91.5 gives 92 and reads 01:32.
TEST(ClockLabelTest, MinutesAndRoundedSeconds) {
  const std::pair<float, const char*> cases[] = {{320, "05:20"}, {7, "00:07"},    {59.6f, "01:00"}, {89.5f, "01:30"},
                                                 {90.5f, "01:30"}, {91.5f, "01:32"}, {0.4f, "00:00"}, {600, "10:00"}};
  for (const auto& [t, label] : cases) EXPECT_EQ(TimeCountDown::ClockLabel(t), label) << t;
}

class TimeCountDownTest : public play::test::PlayTestScene {
 protected:
  void Start(int level, bool withBridge = false) {
    store().SetInt("LevelNoOpen", level);
    // The label starts as "--", which is neither a time nor the "--:--" of a free level, so any
    // other text was written by the clock.
    json objects = {{{"name", "Clock"},
                     {"components",
                      {{{"type", "Text"}, {"text", "--"}, {"color", {1, 1, 1, 1}}},
                       {{"type", "Tween"}, {"property", 2}, {"loop", 2}, {"to", {1.2, 1.2, 1}}},
                       {{"type", "TimeCountDown"}, {"countDownText", "Clock"}, {"_scallingText", "Clock"}}}}}};
    // Just the extra-time test asks for this object; the countdown itself runs without it.
    if (withBridge) objects.push_back({{"name", "Bridge"}, {"components", {{{"type", "Constant"}}}}});
    Load(objects);
  }
  platform::Text& label() { return *Object("Clock").GetComponent<platform::Text>(); }
  bool pulsing() { return Object("Clock").GetComponent<platform::Tween>()->isPlaying(); }
  // Returned by reference, so a test can set the clock by assigning to it.
  float& left() { return TimeCountDown::_countDownTimeLeft; }
};

TEST_F(TimeCountDownTest, LoadsTheLevelLimitAndShowsTheTimeBeforeEachStep) {
  Start(1);
  // The first frame showed 320 and took its step.
  EXPECT_EQ(label().text, "05:20");
  EXPECT_NEAR(left(), 320 - 1 / 60.0f, 1e-4f);
  left() = 59.6f;
  Frame(0.25f);
  EXPECT_EQ(label().text, "01:00");
  EXPECT_NEAR(left(), 59.35f, 1e-4f);
  // This frame shows the 59.35 left by the previous one, which rounds to 59.
  Frame(0.25f);
  EXPECT_EQ(label().text, "00:59");
}

TEST_F(TimeCountDownTest, WarningFromTwentyNineSecondsStaysRed) {
  Start(3);
  left() = 29.01f;
  Frame(1e-6f);  // still above 29: not yet
  EXPECT_EQ(label().color, platform::Color::white());
  EXPECT_FALSE(pulsing());
  // 29.25 and 0.25 are exact in binary, so the difference is exactly 29 and shows that the limit
  // itself already triggers the warning.
  left() = 29.25f;
  Frame(0.25f);  // 29.0 exactly
  EXPECT_EQ(label().color, platform::Color::red());
  EXPECT_TRUE(pulsing());
  left() = 100;  // time bought
  Frame();
  // Added time ends the pulsing but does not turn the label white again.
  EXPECT_EQ(label().color, platform::Color::red());
  EXPECT_FALSE(pulsing());
}

TEST_F(TimeCountDownTest, TimeOutFailsTheLevelOnceUnlessItIsFinished) {
  Start(2);
  // Less than one frame of 1/60 s, so the next frame would run the clock out if nothing stopped
  // it.
  left() = 0.01f;
  AllCraftCollisionControls::levelFinished = true;  // a finish contact earlier in the same frame
  Frame();
  EXPECT_FALSE(AllCraftCollisionControls::levelFailed);
  EXPECT_FLOAT_EQ(left(), 0.01f);  // the clock stopped with the finish

  play::test::PlayTestScene::ClearLevelFlags();
  Start(2);
  left() = 0.01f;
  Frame();
  EXPECT_TRUE(AllCraftCollisionControls::levelFailed);
  EXPECT_TRUE(AllCraftCollisionControls::infoCrashOfCraft);
  const float stopped = left();
  const std::string shown = label().text;
  // Just this flag is cleared, so that a second declaration would be noticed; infoCrashOfCraft
  // stays set.
  AllCraftCollisionControls::levelFailed = false;
  Run(1.0f);
  EXPECT_FALSE(AllCraftCollisionControls::levelFailed);  // declared once
  EXPECT_EQ(left(), stopped);                            // the clock stands at zero
  EXPECT_EQ(label().text, shown);
}

TEST_F(TimeCountDownTest, TheClockStopsWithTheLevel) {
  // Finished, failed, or the craft down before the failure is declared: the time left stays.
  for (bool* flag : {&AllCraftCollisionControls::levelFinished, &AllCraftCollisionControls::levelFailed,
                     &AllCraftCollisionControls::infoCrashOfCraft}) {
    // Each flag is tried alone. One left over from the previous round would stop the clock by
    // itself and hide a flag that has no effect.
    play::test::PlayTestScene::ClearLevelFlags();
    Start(2);
    Run(0.5f);
    *flag = true;
    Frame();
    // Taken one frame after the flag is set, so the comparison covers the five seconds in which
    // the clock must stand still.
    const float stopped = left();
    const std::string shown = label().text;
    Run(5.0f);
    EXPECT_EQ(left(), stopped);
    EXPECT_EQ(label().text, shown);
  }
  // The flags are static, and the last one set would otherwise still be on after this test.
  play::test::PlayTestScene::ClearLevelFlags();
}

TEST_F(TimeCountDownTest, FreeLevelsShowDashesAndKeepThePreviousClock) {
  for (int level : {39, 40}) {
    // 12.5 is below the warning limit and shorter than the 20 s run. A clock that was running
    // would turn red and fail the level, so the unchanged values show that it is off.
    left() = 12.5f;
    Start(level);
    EXPECT_EQ(label().text, "--:--");
    Run(20.0f);
    EXPECT_EQ(left(), 12.5f);
    EXPECT_FALSE(AllCraftCollisionControls::levelFailed);
    EXPECT_EQ(label().color, platform::Color::white());
  }
}

TEST_F(TimeCountDownTest, PausedGameStopsTheClock) {
  Start(4);
  const float before = left();
  // With a time scale of 0 the frames still run but no game time passes, so nothing is subtracted.
  platform::Time::SetTimeScale(0);
  Run(2.0f);
  EXPECT_EQ(left(), before);
}

TEST_F(TimeCountDownTest, AddTimeAfterTheVideo) {
  Start(5, true);
  left() = 10;
  // The capture has to exist before the call, because the message is logged while AddTime runs.
  platform::LogCapture log;
  Object("Clock").GetComponent<TimeCountDown>()->AddTime(30);  // the test-mode host grants at once
  // No frame lies between setting 10 and adding 30, so the sum is 40 with no step taken off.
  EXPECT_FLOAT_EQ(left(), 40);
  EXPECT_TRUE(log.Contains("加时间"));
}

}  // namespace
}  // namespace missions
