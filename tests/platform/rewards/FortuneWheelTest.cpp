// The fortune wheel: the weighted draw, the spin that lands on what was drawn, turns that cannot
// go below zero, and the free-turn timer on the wall clock across restarts and clock changes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/WallClock.h"
#include "platform/rewards/CountdownText.h"
#include "platform/rewards/FortuneWheel.h"
#include "platform/rewards/WeightedDraw.h"
#include "platform/store/SaveStore.h"
#include "tests/platform/store/StoreTestFiles.h"

using namespace platform;

namespace {

// Takes the rewards of the sectors.
class PayProbe : public Component {
  COMPONENT(PayProbe)
 public:
  std::vector<int> paid;
  void Pay(int value) { paid.push_back(value); }
};
REGISTER_COMPONENT(PayProbe) { t.Method("Pay", &PayProbe::Pay); }

constexpr std::int64_t kHour = 3600 * WallClock::kTicksPerSecond;
constexpr std::int64_t kStart = 1'800'000'000LL * WallClock::kTicksPerSecond;

// Four sectors worth 10, 20, 30, 40 with weights 1, 2, 3, 4; a three-hour free turn.
constexpr const char* kWheel = R"({"objects": [
  {"name": "Probe", "components": [{"type": "PayProbe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Panel", "components": [{"type": "RectTransform"},
      {"type": "FortuneWheel", "wheel": "Canvas/Panel/Disc", "freeTurnSeconds": 10800,
       "sectors": ["Canvas/Panel/Disc/S0", "Canvas/Panel/Disc/S1", "Canvas/Panel/Disc/S2", "Canvas/Panel/Disc/S3"],
       "turnButton": "Canvas/Panel/Turn", "turnButtonGroup": "Canvas/Panel/Turn",
       "turnsText": "Canvas/Panel/Turns", "timerText": "Canvas/Panel/Timer"}],
     "children": [
      {"name": "Disc", "components": [{"type": "RectTransform"}], "children": [
        {"name": "S0", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "FortuneWheelSector",
          "ValueTextObject": "Canvas/Panel/Disc/S0", "RewardValue": 10, "Probability": 1,
          "RewardCallback": [{"target": "Probe", "method": "Pay"}]}]},
        {"name": "S1", "components": [{"type": "RectTransform"}, {"type": "FortuneWheelSector", "RewardValue": 20,
          "Probability": 2, "RewardCallback": [{"target": "Probe", "method": "Pay"}]}]},
        {"name": "S2", "components": [{"type": "RectTransform"}, {"type": "FortuneWheelSector", "RewardValue": 30,
          "Probability": 3, "RewardCallback": [{"target": "Probe", "method": "Pay"}]}]},
        {"name": "S3", "components": [{"type": "RectTransform"}, {"type": "FortuneWheelSector", "RewardValue": 40,
          "Probability": 4, "RewardCallback": [{"target": "Probe", "method": "Pay"}]}]}]},
      {"name": "Turn", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "Button"}]},
      {"name": "Turns", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
      {"name": "Timer", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]})";

// The store, the pinned clock and the static freeTurnAvailable outlive a single test, so they are
// put back before and after each one. SetUp loads no scene: a test seeds the store first and then
// calls Restart.
class FortuneWheelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveStore::Get().OpenMemory();
    WallClock::Pin(kStart);
    FortuneWheel::freeTurnAvailable = false;
  }
  void TearDown() override {
    WallClock::Unpin();
    FortuneWheel::freeTurnAvailable = false;
    SaveStore::Get().OpenMemory();
  }

  // A fresh engine and scene, as after a start of the game.
  void Restart() {
    engine_ = std::make_unique<Engine>();
    LogCapture log;
    ASSERT_TRUE(engine_->scenes().LoadNowFromText(kWheel, "wheel.json"));
    ASSERT_FALSE(log.Contains("wheel.json")) << log.Text();
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->RunFrame(1.0f / 60.0f);
  }
  // The result is dereferenced unchecked, so the path must exist in kWheel. Hidden objects have to
  // be found too: one test hides Canvas/Panel and shows it again through this call.
  GameObject& At(const char* path) { return *engine_->activeScene().FindPath(path); }
  FortuneWheel& Wheel() { return *At("Canvas/Panel").GetComponent<FortuneWheel>(); }
  std::string TextOf(const char* path) { return At(path).GetComponent<Text>()->text; }
  float DiscAngle() { return At("Canvas/Panel/Disc").transform().localEulerAngles().z; }
  std::vector<int>& Paid() { return At("Probe").GetComponent<PayProbe>()->paid; }
  int Turns() { return SaveStore::Get().GetInt("fortunewheel"); }

  // Null until a test calls Restart.
  std::unique_ptr<Engine> engine_;
};

TEST(WeightedDrawTest, EachIndexOwnsAsManyDrawsAsItsWeight) {
  const std::vector<int> weights{3, 0, 1, -5, 2};
  ASSERT_EQ(WeightedDraw::Total(weights), 6);
  std::vector<int> owned(weights.size(), 0);
  // Draws run from 1 to the total of 6: 1 to 3 give index 0, 4 gives index 2, and 5 and 6 give
  // index 4. The zero and the negative weight own nothing and do not lower the total.
  for (long long draw = 1; draw <= 6; ++draw) ++owned[WeightedDraw::IndexOf(weights, draw)];
  EXPECT_EQ(owned, (std::vector<int>{3, 0, 1, 0, 2}));
  EXPECT_EQ(WeightedDraw::IndexOf(weights, 0), -1);
  EXPECT_EQ(WeightedDraw::IndexOf(weights, 7), -1);
  RandomSource random(1);
  // With no positive weight, or no weights at all, there is nothing to pick.
  EXPECT_EQ(WeightedDraw::Pick({0, 0}, random), -1);
  EXPECT_EQ(WeightedDraw::Pick({}, random), -1);
}

TEST(WeightedDrawTest, ManyDrawsFollowTheWeights) {
  // A wheel like the game's: a big prize of weight 1 must still come up.
  const std::vector<int> weights{100, 100, 50, 25, 200, 10, 1, 100};
  const double total = static_cast<double>(WeightedDraw::Total(weights));
  constexpr int kDraws = 400000;
  RandomSource random(20270102);
  std::vector<int> counts(weights.size(), 0);
  for (int i = 0; i < kDraws; ++i) ++counts[WeightedDraw::Pick(weights, random)];
  for (size_t i = 0; i < weights.size(); ++i) {
    const double p = weights[i] / total;
    const double expected = kDraws * p;
    // Standard deviation of a binomial count. For the weight of 1, p is 1/586, so about 683 draws
    // are expected with a deviation near 26, and a count within about 104 of that passes.
    const double sd = std::sqrt(kDraws * p * (1 - p));
    EXPECT_NEAR(counts[i], expected, 4 * sd) << "sector " << i;
  }
}

TEST(CountdownTextTest, WritesHoursMinutesAndSeconds) {
  // Placeholders 0, 1 and 2 are hours, minutes and seconds, and the zeros after the colon set the
  // least number of digits: 3725 seconds are 1 h, 2 min and 5 s, so {1:000} gives 002. Hours run
  // on past 24, and a placeholder that is not understood is copied as it stands.
  struct Case {
    const char* format;
    double seconds;
    const char* expected;
  } cases[] = {
      {"{0:00}:{1:00}:{2:00}", 3 * 3600 + 61, "03:01:01"},
      {"{0:00}:{1:00}:{2:00}", 0.2, "00:00:01"},  // a part of a second still to wait shows as one
      {"{0:00}:{1:00}:{2:00}", -5, "00:00:00"},
      {"{0:00}:{1:00}:{2:00}", 123 * 3600, "123:00:00"},
      {"{0}h {1:000}m {2}s", 3725, "1h 002m 5s"},
      {"{3} {0:x} {", 3600, "{3} {0:x} {"},
  };
  for (const Case& c : cases) EXPECT_EQ(CountdownText::Format(c.format, c.seconds), c.expected) << c.format;
}

TEST_F(FortuneWheelTest, ASpinTakesATurnTurnsAtLeastFiveTimesEasedAndPaysTheSectorItStopsOn) {
  SaveStore::Get().SetInt("fortunewheel", 2);
  Restart();
  RandomSource random(5);
  Wheel().SetRandom(&random);
  ASSERT_TRUE(Wheel().CanTurn());
  Wheel().TurnWheel();
  EXPECT_TRUE(Wheel().spinning());
  EXPECT_EQ(Turns(), 1);
  EXPECT_FALSE(At("Canvas/Panel/Turn").GetComponent<Button>()->interactable);  // not twice at once
  Wheel().TurnWheel();
  EXPECT_EQ(Turns(), 1);

  // Follow the disc frame by frame: clockwise all the way, slow at both ends.
  double turned = 0;
  float last = DiscAngle();
  std::vector<double> perSecond(4, 0);
  // 270 frames are four and a half seconds, by which time the spin has to be over.
  for (int frame = 0; frame < 4 * 60 + 30; ++frame) {
    Frames(1);
    // Shortest signed step between two angles, for steps under half a turn: from 1 to 359 degrees,
    // 358 + 540 is 898, which leaves 178 after the modulo and gives -2, a small clockwise step
    // instead of a jump of 358.
    float delta = std::fmod(DiscAngle() - last + 540.0f, 360.0f) - 180.0f;
    last = DiscAngle();
    EXPECT_LE(delta, 0.001f) << "frame " << frame;
    turned += delta;
    // Frames 0 to 239 fall into four one-second buckets; the half second after them has none. The
    // sign is flipped so that a larger number means faster.
    if (frame < 240) perSecond[frame / 60] += -delta;
  }
  EXPECT_FALSE(Wheel().spinning());
  // Five whole turns plus less than one more to reach the sector: a disc that starts at 0 and has
  // to end at 90 degrees turns by -2070, which is -1800 - 270.
  EXPECT_LE(turned, -5 * 360.0);
  EXPECT_GT(turned, -6 * 360.0);
  EXPECT_LT(perSecond[0], perSecond[1]);
  EXPECT_GT(perSecond[2], perSecond[3]);

  const int drawn = Wheel().drawnSector();
  ASSERT_GE(drawn, 0);
  // Four sectors lie 90 degrees apart, so index 2 has to stop with the disc at 180 and, by the
  // next check, pay 30 exactly once.
  EXPECT_NEAR(std::fmod(DiscAngle() + 360.0f, 360.0f), 90.0f * drawn, 0.01f);
  EXPECT_EQ(Paid(), std::vector<int>{10 * (drawn + 1)});
  EXPECT_EQ(TextOf("Canvas/Panel/Disc/S0"), "10");
  EXPECT_TRUE(Wheel().CanTurn());
}

TEST_F(FortuneWheelTest, WithoutATurnTheWheelCannotSpin) {
  Restart();
  EXPECT_EQ(Turns(), 0);
  EXPECT_FALSE(Wheel().CanTurn());
  EXPECT_FALSE(At("Canvas/Panel/Turn").GetComponent<Button>()->interactable);
  EXPECT_FLOAT_EQ(At("Canvas/Panel/Turn").GetComponent<CanvasGroup>()->alpha, 0.5f);
  Wheel().TurnWheel();
  // Five seconds, longer than a whole spin, so a spin started by mistake would have paid by now.
  Frames(300);
  EXPECT_FALSE(Wheel().spinning());
  EXPECT_TRUE(Paid().empty());
  EXPECT_EQ(Turns(), 0);
  EXPECT_EQ(TextOf("Canvas/Panel/Turns"), "0");

  // A free turn set by the menu spins once, and the count stays at zero.
  FortuneWheel::freeTurnAvailable = true;
  Frames(1);
  EXPECT_FLOAT_EQ(At("Canvas/Panel/Turn").GetComponent<CanvasGroup>()->alpha, 1.0f);
  Wheel().TurnWheel();
  Frames(300);
  EXPECT_EQ(Paid().size(), 1u);
  // The count was already zero, so a free turn must not take it to -1.
  EXPECT_EQ(Turns(), 0);
  Wheel().TurnWheel();
  Frames(300);
  EXPECT_EQ(Paid().size(), 1u);
}

TEST_F(FortuneWheelTest, HidingTheWheelMidSpinPaysAtOnce) {
  SaveStore::Get().SetInt("fortunewheel", 1);
  Restart();
  Wheel().TurnWheel();
  Frames(60);
  At("Canvas/Panel").SetActive(false);
  // No frame has run since the hiding, so the reward is paid within SetActive itself, one second
  // into the spin.
  EXPECT_EQ(Paid().size(), 1u);
  At("Canvas/Panel").SetActive(true);
  // Shown again, the wheel must not finish the old spin and pay a second time.
  Frames(300);
  EXPECT_EQ(Paid().size(), 1u);
}

TEST_F(FortuneWheelTest, TheFreeTurnTimerRunsOnTheWallClockAcrossRestartsAndPaysOnce) {
  store_test::TempDir dir;
  const std::string file = dir.File("save.db");
  ASSERT_TRUE(SaveStore::Get().OpenFile(file));
  Restart();
  // With no time stored yet, the wait begins now at its full 10800 seconds and its start is saved.
  EXPECT_EQ(TextOf("Canvas/Panel/Timer"), "03:00:00");
  EXPECT_EQ(SaveStore::Get().GetString("LastFreeTurnTimeTicks"), WallClock::Format(kStart));

  // The game is closed for an hour and started again.
  auto restartAt = [&](std::int64_t ticks) {
    // The scene goes before the store closes, and the store is open again before the next scene
    // loads. The static flag is cleared as a new process would have it, so a true value after a
    // restart was set by the wheel itself.
    engine_.reset();
    ASSERT_TRUE(SaveStore::Get().Close());
    FortuneWheel::freeTurnAvailable = false;
    WallClock::Pin(ticks);
    ASSERT_TRUE(SaveStore::Get().OpenFile(file));
    Restart();
  };
  restartAt(kStart + kHour);
  EXPECT_EQ(TextOf("Canvas/Panel/Timer"), "02:00:00");
  EXPECT_FALSE(Wheel().CanTurn());

  // One second short of the three hours; the turn comes exactly at the full three.
  WallClock::Pin(kStart + 3 * kHour - WallClock::kTicksPerSecond);
  Frames(1);
  EXPECT_EQ(TextOf("Canvas/Panel/Timer"), "00:00:01");
  WallClock::Pin(kStart + 3 * kHour);
  Frames(1);
  EXPECT_EQ(TextOf("Canvas/Panel/Timer"), "Ready!");
  EXPECT_EQ(Turns(), 1);
  EXPECT_TRUE(FortuneWheel::freeTurnAvailable);

  // Starting again later neither pays the waiting free turn twice nor loses it.
  restartAt(kStart + 30 * kHour);
  EXPECT_EQ(Turns(), 1);
  EXPECT_TRUE(FortuneWheel::freeTurnAvailable);
  EXPECT_EQ(TextOf("Canvas/Panel/Timer"), "Ready!");

  // A turn restarts the wait.
  Wheel().TurnWheel();
  Frames(300);
  // The spin spends both the counted turn and the flag. The clock is still pinned at 30 hours, so
  // a full wait starts from there.
  EXPECT_EQ(Turns(), 0);
  EXPECT_FALSE(FortuneWheel::freeTurnAvailable);
  EXPECT_EQ(TextOf("Canvas/Panel/Timer"), "03:00:00");

  // A clock set back before that turn starts the wait again from then, never paying early.
  restartAt(kStart + 2 * kHour);
  // The saved turn at 30 hours now lies ahead of the clock at 2 hours, so the wait starts anew and
  // ends at 2 + 3 = 5 hours.
  EXPECT_EQ(TextOf("Canvas/Panel/Timer"), "03:00:00");
  EXPECT_EQ(Turns(), 0);
  WallClock::Pin(kStart + 5 * kHour - WallClock::kTicksPerSecond);
  Frames(1);
  EXPECT_EQ(Turns(), 0);
  WallClock::Pin(kStart + 5 * kHour);
  Frames(1);
  EXPECT_EQ(Turns(), 1);
  // engine_ belongs to the fixture and would outlive dir, so the scene is taken down here, before
  // dir goes out of scope.
  engine_.reset();
}

}  // namespace
