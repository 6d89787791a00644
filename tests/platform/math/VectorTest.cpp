/*
 * Pins the arithmetic of the vector types with small inputs whose results can be worked out by
 * hand, from normalising and angles to stepping, projection and damping. The tests share no state
 * and can run in any order. Angles are in degrees, and results that come from trigonometry are
 * compared within a tolerance.
 */
#include <gtest/gtest.h>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"
#include "tests/platform/math/MathTestHelpers.h"

namespace platform {
namespace {

using test::Near;

TEST(VectorTest, NormalizedIsZeroForTinyVectors) {
  // A length of 1e-6 is too short to give a direction, so the result is zero and not (1, 0, 0).
  EXPECT_EQ((Vector3{1e-6f, 0, 0}).normalized(), Vector3::zero());
  EXPECT_TRUE(Near((Vector3{3, 4, 0}).normalized(), {0.6f, 0.8f, 0}, 1e-6f));
  Vector3 v{0, 0, -2};
  v.Normalize();
  EXPECT_EQ(v, Vector3::back());
  EXPECT_EQ((Vector2{0, 0}).normalized(), Vector2::zero());
  EXPECT_EQ((Vector4{2, 0, 0, 0}).normalized(), (Vector4{1, 0, 0, 0}));
}

TEST(VectorTest, CrossFollowsLeftHandedAxes) {
  // The x term is 1 * 1 - 0 * 0 = 1, which is right; swapped operands would give left.
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(VectorTest, Angles) {
  struct Case {
    Vector3 from, to;
    float angle;
  };
  // Length plays no part (forward * 5), and a zero vector has no direction, so its angle counts as
  // 0. In the last case dot 1 over length 1.414 is 0.707, or 45 degrees.
  const Case cases[] = {{Vector3::forward(), Vector3::right(), 90},
                        {Vector3::forward(), Vector3::back(), 180},
                        {Vector3::forward(), Vector3::forward() * 5, 0},
                        {Vector3::zero(), Vector3::forward(), 0},
                        {Vector3{1, 1, 0}, Vector3::right(), 45}};
  for (const Case& c : cases) EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);

  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-3f);
  // The axis decides the sign: forward x left points down, against up, hence -90.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-3f);
  EXPECT_NEAR(Vector2::Angle(Vector2::right(), Vector2{-1, 0}), 180.0f, 1e-3f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-3f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-3f);
}

TEST(VectorTest, MoveTowardsStepsExactlyAndLandsOnTarget) {
  const Vector3 target{10, 0, 0};
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 4), (Vector3{4, 0, 0}));
  // Only 2 remain of a step of 4, so the result stops at the target and not at x = 12.
  EXPECT_EQ(Vector3::MoveTowards({8, 0, 0}, target, 4), target);
  // Distance and step are both zero here; a division of 0 by 0 would show up as NaN.
  EXPECT_EQ(Vector3::MoveTowards(target, target, 0), target);
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 3}, 5), (Vector2{0, 3}));
  EXPECT_EQ(Vector4::MoveTowards({}, {0, 0, 0, 8}, 2), (Vector4{0, 0, 0, 2}));
}

TEST(VectorTest, LerpClampsT) {
  EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), 2), Vector3::one());
  EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), -1), Vector3::zero());
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), 2), (Vector3{2, 2, 2}));
  EXPECT_EQ(Vector2::Lerp({0, 0}, {4, 8}, 0.25f), (Vector2{1, 2}));
}

TEST(VectorTest, ProjectionsClampAndReflect) {
  // The length of the second vector cancels out: dot 8 over squared length 4 is 2, and 2 * (0, 2,
  // 0) = (0, 4, 0).
  EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), (Vector3{0, 4, 0}));
  EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up()), (Vector3{3, 0, 5}));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}));
  EXPECT_EQ(Vector3::ClampMagnitude({0, 0, 1}, 2), (Vector3{0, 0, 1}));
  EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), (Vector3{1, 1, 0}));
  EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), (Vector3{2, 6, 12}));
  EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 3, 4}), (Vector3{1, 3, 3}));
  EXPECT_EQ(Vector3::Max({1, 5, 3}, {2, 3, 4}), (Vector3{2, 5, 4}));
}

TEST(VectorTest, SmoothDampArrivesWithoutOvershoot) {
  const Vector3 target{0, 100, 50};
  Vector3 position = Vector3::zero();
  Vector3 velocity = Vector3::zero();
  for (int i = 0; i < 600; ++i) {
    // The velocity carries over from call to call, so it lives outside the loop. 600 steps of 1/60
    // s make 10 s, twenty times the smoothing time.
    position = Vector3::SmoothDamp(position, target, velocity, 0.5f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(position.y, target.y);
  }
  EXPECT_TRUE(Near(position, target, 1e-2f));
}

TEST(VectorTest, IndexingAndConversions) {
  Vector3 v{1, 2, 3};
  v[1] = 7;
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v.y, 7);
  EXPECT_EQ(v[2], 3);
  EXPECT_EQ(v.ToVector2(), (Vector2{1, 7}));
  EXPECT_EQ(Vector3::FromVector2({4, 5}, 6), (Vector3{4, 5, 6}));
  EXPECT_EQ(Vector4::FromVector3(v, 1).ToVector3(), v);
  EXPECT_EQ(-v, (Vector3{-1, -7, -3}));
  EXPECT_EQ(2.0f * v / 2.0f, v);
}

}  // namespace
}  // namespace platform
