/*
 * Pins down the edge cases of the Mathf helpers: rounding ties, values too large for an int, angle
 * wrapping, clamped interpolation and stepping towards a target. Angles and damping are compared
 * with a tolerance, and the other results exactly.
 */
#include "platform/core/Mathf.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(MathfTest, RoundsHalvesToEven) {
  struct Case {
    float value;
    float rounded;
  };
  // A tie goes to the even neighbour, so 29.5 and 30.5 both give 30.
  const Case cases[] = {{2.5f, 2.0f},  {3.5f, 4.0f},   {-2.5f, -2.0f}, {-3.5f, -4.0f}, {0.5f, 0.0f},
                        {1.5f, 2.0f},  {2.4999f, 2.0f}, {2.5001f, 3.0f}, {-0.4f, 0.0f}, {29.5f, 30.0f},
                        {30.5f, 30.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
    EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
  }
}

TEST(MathfTest, FloorCeilAndRoundToIntSaturate) {
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::FloorToInt(1.9f), 1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::CeilToInt(1.1f), 2);
  // 1e20 does not fit an int and a plain cast would be undefined behaviour, so the result must
  // stop at the int limits.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::FloorToInt(-Mathf::Infinity), std::numeric_limits<int>::min());
}

TEST(MathfTest, DeltaAngleIsShortestAndInHalfOpenRange) {
  struct Case {
    float current, target, delta;
  };
  // Results lie above -180 and up to 180 inclusive. From 0 to 190 is 190 - 360 = -170, while 180
  // to 0 gives 180 and not -180.
  const Case cases[] = {{0, 190, -170}, {0, 180, 180}, {180, 0, 180}, {0, -180, 180},
                        {350, 10, 20},  {10, 350, -20}, {0, 540, 180}, {-720, 30, 30}};
  for (const Case& c : cases) EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " " << c.target;
}

TEST(MathfTest, LerpClampsAndInverseLerpHandlesEmptyRange) {
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -0.5f), 0.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f);
  EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 2.5f), 0.25f);
  // An empty range would divide by zero, so the result is defined as 0.
  EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
  // The short way from 350 to 10 is +20, and half of it gives 360: the result is not wrapped back
  // to 0.
  EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 2.0f), 1.0f);
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f);
}

TEST(MathfTest, MoveTowardsStopsOnTarget) {
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  // Only 1 is left and the step is 3, so it lands exactly on the target.
  EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(10.0f, 0.0f, 3.0f), 7.0f);
  EXPECT_EQ(Mathf::MoveTowards(5.0f, 5.0f, 0.0f), 5.0f);
  // Across the 0/360 seam the short way round.
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
  // The step of 30 exceeds the 20 remaining, and the target comes back as given, 10 rather than
  // 370.
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f, 1e-4f);
}

TEST(MathfTest, RepeatAndPingPong) {
  EXPECT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
  // Past the length the value runs back: 4 over 3 gives 3 - 1 = 2. A full cycle is 6 long, so 7
  // acts like 1.
  EXPECT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
  EXPECT_EQ(Mathf::PingPong(7.0f, 3.0f), 1.0f);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
  float value = 0.0f;
  float velocity = 0.0f;
  for (int i = 0; i < 600; ++i) {
    // The velocity is updated by the call and must be carried from step to step. 600 steps of 1/60
    // make 10 seconds, long against a smoothing time of 0.3.
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f);
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  EXPECT_NEAR(velocity, 0.0f, 1e-2f);

  // maxSpeed caps the approach: 1 s at 2 units/s covers roughly 2 units of 100.
  value = 0.0f;
  velocity = 0.0f;
  for (int i = 0; i < 60; ++i) value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, 1.0f / 60.0f);
  EXPECT_GT(value, 1.0f);
  EXPECT_LT(value, 3.0f);
}

TEST(MathfTest, SignClampAndApproximately) {
  // Zero counts as positive, so Sign does not return 0 here.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  // 1e-6 is too far from 0, while 1 and 1 + 1e-7 count as equal.
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
}

}  // namespace
}  // namespace platform
