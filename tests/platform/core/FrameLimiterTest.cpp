#include "platform/core/FrameLimiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using platform::FrameLimiter;

// A clock that moves only when a frame works or the limiter sleeps; sleeps overshoot by a given
// amount, as a busy system's do.
struct FakeTime {
  double now = 100;
  double overshoot = 0;
  FrameLimiter Limiter() {
    return FrameLimiter([this] { return now; }, [this](double s) { now += s + overshoot; });
  }
};

// Runs frames of the given work times and returns the times at which each frame is shown.
std::vector<double> RunFrames(FakeTime& time, FrameLimiter& limiter, const std::vector<double>& work) {
  std::vector<double> shown;
  for (double w : work) {
    time.now += w;
    shown.push_back(time.now);
    limiter.Wait();
  }
  return shown;
}

TEST(FrameLimiter, HoldsTheCapWithinAFrameWhateverTheWorkAndTheSleepsOvershoot) {
  struct Case {
    int cap;
    double work, overshoot;
  } cases[] = {{60, 0.004, 0}, {30, 0.004, 0}, {60, 0.012, 0.0015}, {30, 0.001, 0.003}, {60, 0.0166, 0.0002}};
  for (const Case& c : cases) {
    FakeTime time;
    time.overshoot = c.overshoot;
    FrameLimiter limiter = time.Limiter();
    limiter.SetCap(c.cap);
    const std::vector<double> shown = RunFrames(time, limiter, std::vector<double>(c.cap * 10, c.work));
    // No stretch of frames is shorter than the cap allows, less one frame; when the machine
    // keeps up, none is longer either.
    const double period = 1.0 / c.cap;
    const bool keepsUp = c.work + c.overshoot < period;
    for (size_t span : {size_t(1), size_t(c.cap), shown.size() - 2}) {
      for (size_t i = 1; i + span < shown.size(); i += span) {
        const double frames = (shown[i + span] - shown[i]) / period;
        SCOPED_TRACE(testing::Message() << "cap " << c.cap << ", work " << c.work << ", overshoot " << c.overshoot
                                        << ", span " << span << " from frame " << i);
        EXPECT_GE(frames, span - 1.0);
        if (keepsUp) {
          EXPECT_LE(frames, span + 1.0);
        }
      }
    }
  }
}

TEST(FrameLimiter, ALateFrameStartsAFreshSlotAndNoCapNeverWaits) {
  FakeTime time;
  FrameLimiter limiter = time.Limiter();
  limiter.SetCap(60);
  const std::vector<double> shown = RunFrames(time, limiter, {0.005, 0.005, 0.1, 0.005, 0.005, 0.005});
  // After the 100 ms frame the next frames are a full slot apart: no burst of short frames.
  for (size_t i = 3; i + 1 < shown.size(); ++i) EXPECT_NEAR(shown[i + 1] - shown[i], 1.0 / 60, 1e-9) << i;

  limiter.SetCap(0);
  const double before = time.now;
  RunFrames(time, limiter, {0.001, 0.001, 0.001});
  EXPECT_NEAR(time.now - before, 0.003, 1e-12);
}

}  // namespace
