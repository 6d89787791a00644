/*
 * Checks the random source for repeatability, range limits and rough evenness. The sequence
 * follows entirely from the seed or state, and all seeds here are fixed, so even the statistical
 * checks give the same result on each run. The static Random functions draw from one shared
 * default source, which the last test reseeds before using.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <climits>
#include <set>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RandomTest, SameSeedSameSequence) {
  RandomSource a(1234);
  RandomSource b(1234);
  RandomSource c(1235);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const std::uint32_t x = a.NextUInt();
    ASSERT_EQ(x, b.NextUInt());
    // Neighbouring seeds may agree on single draws, so one difference in 100 is enough.
    differs = differs || x != c.NextUInt();
  }
  EXPECT_TRUE(differs);
}

TEST(RandomTest, SequenceIsPinned) {
  // Replays and seeded runs depend on these exact values on every machine.
  RandomSource r(42);
  // Elements of a braced list are evaluated from left to right, so the draws are stored in
  // sequence order.
  const std::uint32_t first[] = {r.NextUInt(), r.NextUInt(), r.NextUInt()};
  RandomSource again(0);
  again.InitState(42);
  for (std::uint32_t v : first) EXPECT_EQ(again.NextUInt(), v);
  EXPECT_EQ(first[0], 0x5c04bf7du);
  EXPECT_EQ(first[1], 0x5846f0d9u);
  EXPECT_EQ(first[2], 0xdd2dfc3bu);
}

TEST(RandomTest, StateRestoresSequence) {
  RandomSource r(9);
  r.NextUInt();
  // Saved after one draw, to show that a sequence can resume from the middle and not only from its
  // seed.
  const RandomSource::State saved = r.GetState();
  const float expected = r.Value();
  r.SetState(saved);
  EXPECT_EQ(r.Value(), expected);
  // An all-zero state would be stuck at zero forever.
  r.SetState(RandomSource::State{{0, 0, 0, 0}});
  // The two draws are combined because a single zero would be a legitimate value.
  EXPECT_NE(r.NextUInt() | r.NextUInt(), 0u);
}

TEST(RandomTest, IntInclusiveHitsBothEnds) {
  RandomSource r(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.IntInclusive(150, 199);
    ASSERT_GE(v, 150);
    ASSERT_LE(v, 199);
    seen.insert(v);
  }
  // 150 to 199 inclusive is 50 values, and 2000 draws give each about 40 chances to turn up.
  EXPECT_EQ(seen.size(), 50u);

  seen.clear();
  for (int i = 0; i < 200; ++i) seen.insert(r.IntInclusive(3, 1));  // swapped bounds
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(r.IntInclusive(5, 5), 5);
  // The full range holds 2^32 values, so a 32-bit count of max - min + 1 would wrap to 0.
  const int wide = r.IntInclusive(INT_MIN, INT_MAX);
  EXPECT_GE(wide, INT_MIN);
}

TEST(RandomTest, IntInclusiveIsRoughlyUniform) {
  RandomSource r(99);
  int counts[10] = {};
  for (int i = 0; i < 20000; ++i) ++counts[r.IntInclusive(0, 9)];
  for (int c : counts) {
    // Each digit is expected 2000 times with a standard deviation of about 42, so a margin of 200
    // is wide.
    EXPECT_GT(c, 1800);
    EXPECT_LT(c, 2200);
  }
}

TEST(RandomTest, IntExclusiveExcludesMax) {
  RandomSource r(3);
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) seen.insert(r.IntExclusive(0, 3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(r.IntExclusive(4, 4), 4);
  EXPECT_EQ(r.IntExclusive(4, 2), 4);
}

TEST(RandomTest, FloatsStayInRange) {
  RandomSource r(5);
  float lowest = 1, highest = 0;
  for (int i = 0; i < 10000; ++i) {
    const float v = r.Value();
    ASSERT_GE(v, 0.0f);
    // The upper end is inclusive, so callers must allow for a Value of exactly 1.
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    const float ranged = r.Range(-2.0f, 3.0f);
    ASSERT_GE(ranged, -2.0f);
    ASSERT_LE(ranged, 3.0f);
  }
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
  EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SpheresAndRotations) {
  RandomSource r(11);
  Vector3 sum;
  for (int i = 0; i < 2000; ++i) {
    ASSERT_LE(r.InsideUnitSphere().sqrMagnitude(), 1.0f);
    const Vector3 on = r.OnUnitSphere();
    ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
    // Evenly spread directions cancel out, so their mean has to come out close to zero.
    sum += on;
    const Quaternion q = r.RotationUniform();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  // Uniform on the sphere: no preferred direction.
  EXPECT_LT((sum / 2000.0f).magnitude(), 0.1f);
}

TEST(RandomTest, StaticFunctionsUseTheDefaultSource) {
  Random::InitState(77);
  RandomSource reference(77);
  EXPECT_EQ(Random::Value(), reference.Value());
  EXPECT_EQ(Random::IntInclusive(0, 1000), reference.IntInclusive(0, 1000));
  // Equal states show that the static calls used up as many draws as the reference did.
  EXPECT_EQ(Random::GetState(), reference.GetState());
}

}  // namespace
}  // namespace platform
