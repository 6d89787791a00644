// The input log of a run: its text keeps every value bit for bit, text that is not a log of
// this version is refused with a reason, and the store keeps only a level's best finished run.
#include "app/ReplayLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/ReplayRecorder.h"
#include "platform/store/SaveStore.h"

namespace contrail {
namespace {

using Kind = ReplayLog::Kind;

// A log built from values that careless text conversion would damage: a negative zero, a step of
// 1/60 that has no exact binary form, repeated values, and names with spaces and slashes. The last
// event sits on frame 7122, equal to the frame count, which is the latest frame allowed.
ReplayLog Sample(float timeLeft = 150.25f) {
  ReplayLog log;
  log.level = 24;
  log.craft = 11;
  // The largest unsigned 64-bit value, which would not survive a trip through a signed integer or
  // a double.
  log.seed = 18446744073709551615ull;
  log.dt = 1.0 / 60.0;
  log.frames = 7122;
  log.timeLeft = timeLeft;
  log.coinsBefore = 760;
  log.starsBefore = 2;
  log.events = {{0, Kind::Axis, -0.0f, "Mouse X"},
                {0, Kind::Tap, 0, "AcceptInstructions"},
                {0, Kind::Throttle, 1},
                {1, Kind::Axis, 0.1f, "Mouse X"},
                {2, Kind::Axis, 0.1f, "Mouse X"},  // the same value again
                {2, Kind::Axis, 0.1f, "Mouse Y"},  // the same value on another axis
                {9, Kind::Press, 1, "Fire1"},
                {9, Kind::Brake, 1},
                {40, Kind::Release, 0, "Fire1"},
                {7122, Kind::Tap, 0, "Canvas/levelFinish/Button Next"}};
  return log;
}

TEST(ReplayLog, TextKeepsEveryValueBitForBit) {
  // The next float above 150.25, only 2^-16 (about 0.000015) away, so a text with too few digits
  // would read back as 150.25.
  const ReplayLog log = Sample(std::nextafter(150.25f, 200.0f));
  ReplayLog read;
  std::string error;
  ASSERT_TRUE(ReplayLog::Decode(log.Encode(), read, error)) << error;
  EXPECT_EQ(read, log);
  // Checked by sign bit because float comparison treats -0.0 and 0.0 as equal.
  EXPECT_TRUE(std::signbit(read.events[0].value)) << "a negative zero stays negative";
  EXPECT_EQ(read.dt, 1.0 / 60.0);
}

TEST(ReplayLog, RefusesWhatIsNotALogOfThisVersion) {
  const std::string good = Sample().Encode();
  const std::string header = good.substr(0, good.find('\n') + 1);
  struct Bad {
    std::string text;
    std::string error;
  };
  const Bad cases[] = {
      {"", "replay line 0: empty"},
      {"{\"keys\": []}", "replay line 1: not a replay"},
      {"contrail-replay 2 24 11 1 0x1p-6 10 0x0p+0 0 0\n", "replay line 1: version 2 is not known (this game reads version 1)"},
      {"contrail-replay 1 41 11 1 0x1p-6 10 0x0p+0 0 0\n", "replay line 1: bad level"},
      {"contrail-replay 1 24 11 1 0x0p+0 10 0x0p+0 0 0\n", "replay line 1: bad frame step"},
      {header + "7123 a 0x0p+0 Mouse X\n", "replay line 2: an event after the last frame"},
      {header + "0 z 0x0p+0 Mouse X\n", "replay line 2: unknown event"},
      {header + "0 a 0x0p+0\n", "replay line 2: the event needs a name"},
      {header + "0 t 0x1p+0 Vertical\n", "replay line 2: the event takes no name"},
      {header + "0 a nan Mouse X\n", "replay line 2: bad value"},
      {header + "-1 a 0x0p+0 Mouse X\n", "replay line 2: bad frame step"},
  };
  for (const Bad& b : cases) {
    // Filled beforehand, so a decoder that wrote some fields before refusing would be caught
    // below.
    ReplayLog read = Sample();
    std::string error;
    EXPECT_FALSE(ReplayLog::Decode(b.text, read, error)) << b.text;
    EXPECT_EQ(error, b.error) << b.text;
    EXPECT_EQ(read, Sample()) << "a refused text leaves the log as it was";
  }
}

TEST(ReplayLog, TheStoreKeepsTheBestFinishedRunOfALevel) {
  platform::SaveStore& store = platform::SaveStore::Get();
  store.OpenMemory();
  const std::string key = "replay24";
  // Gives the time left of the stored run, or -1 when the text does not decode, which no run in
  // this test has.
  auto kept = [&] {
    ReplayLog read;
    std::string error;
    return ReplayLog::Decode(store.GetString(key), read, error) ? read.timeLeft : -1.0f;
  };
  EXPECT_TRUE(ReplayRecorder::KeepIfBest(Sample(100)));
  EXPECT_EQ(kept(), 100);
  EXPECT_FALSE(ReplayRecorder::KeepIfBest(Sample(90))) << "less time left";
  EXPECT_FALSE(ReplayRecorder::KeepIfBest(Sample(100))) << "a tie keeps the older run";
  EXPECT_EQ(kept(), 100);
  EXPECT_TRUE(ReplayRecorder::KeepIfBest(Sample(120)));
  EXPECT_EQ(kept(), 120);
  // An unknown version cannot be decoded, so there is no time to compare with and even a run with
  // 10 s left replaces it.
  store.SetString(key, "contrail-replay 9");
  EXPECT_TRUE(ReplayRecorder::KeepIfBest(Sample(10))) << "a damaged replay is no better than none";
  EXPECT_EQ(kept(), 10);
  EXPECT_EQ(store.GetString("replay23"), "") << "other levels untouched";
}

}  // namespace
}  // namespace contrail
