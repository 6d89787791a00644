/*
 * Checks how rotations are built, converted and interpolated, by turning known directions and
 * measuring the angle between results. Most comparisons treat q and -q as the same rotation. Exact
 * equality is kept for the cases that must return a given value, such as identity for degenerate
 * input. Products apply the right-hand factor first, and angles are in degrees.
 */
#include "platform/core/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/platform/math/MathTestHelpers.h"

namespace platform {
namespace {

using test::Near;
using test::SameRotation;

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  struct Case {
    Vector3 euler, input, expected;
  };
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},
      {{0, 0, 90}, Vector3::right(), Vector3::up()},
      // z before y: up rolls to left, then yaws to forward (y first would give left).
      {{0, 90, 90}, Vector3::up(), Vector3::forward()},
      // x before y: right is untouched by pitch, then yaws to back (y first would give up).
      {{90, 90, 0}, Vector3::right(), Vector3::back()},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
        << c.euler.x << " " << c.euler.y << " " << c.euler.z;
  }
  // Read from right to left: roll by 60 about z, then pitch by 30 about x, then yaw by 45 about y.
  const Quaternion composed = Quaternion::AngleAxis(45, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                              Quaternion::AngleAxis(60, Vector3::forward());
  EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 45, 60), composed));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
  // Each x here is within 90 degrees of level, below 90 or above 270, so the same three numbers
  // are expected back. A steeper pitch has a second, equivalent triple.
  const Vector3 inRange[] = {{10, 20, 30}, {350, 200, 5}, {80, 270, 359}, {0, 0, 0}, {275, 10, 180}};
  for (const Vector3& e : inRange) {
    EXPECT_TRUE(Near(Quaternion::Euler(e).eulerAngles(), e, 1e-2f)) << e.x << " " << e.y << " " << e.z;
  }
  // Angles outside the canonical range come back as an equivalent triple in [0, 360).
  const Vector3 others[] = {{100, 0, 0}, {-30, -60, -90}, {90, 30, 0}, {-90, 10, 20}, {0, 0, -1e-4f}, {720, 0, 0}};
  for (const Vector3& e : others) {
    // The numbers themselves may change, for example (100, 0, 0) is the same rotation as (80, 180,
    // 180), so the rotations are compared. At a pitch of exactly 90, yaw and roll turn about the
    // same axis and only their combination can be recovered.
    const Quaternion q = Quaternion::Euler(e);
    const Vector3 back = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      // The bound is strict: a tiny negative angle such as -1e-4 has to wrap to just below 360 and
      // not to 360 itself.
      EXPECT_LT(back[i], 360.0f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q)) << e.x << " " << e.y << " " << e.z;
  }
}

TEST(QuaternionTest, LookRotation) {
  const Quaternion right = Quaternion::LookRotation(Vector3::right());
  EXPECT_TRUE(Near(right * Vector3::forward(), Vector3::right()));
  EXPECT_TRUE(Near(right * Vector3::up(), Vector3::up()));

  // The up hint sets the roll.
  const Quaternion rolled = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
  // Forward is unchanged, so only the roll about it can carry up over to right.
  EXPECT_TRUE(Near(rolled * Vector3::up(), Vector3::right()));

  // Up hint not perpendicular: forward is exact, up as close as possible.
  const Quaternion climbing = Quaternion::LookRotation(Vector3{0, 1, 1}, Vector3::up());
  EXPECT_TRUE(Near(climbing * Vector3::forward(), Vector3{0, 1, 1}.normalized()));
  // Up must be perpendicular to forward, and (0, 1, -1) is the direction nearest to the hint that
  // satisfies this.
  EXPECT_TRUE(Near(climbing * Vector3::up(), Vector3{0, 1, -1}.normalized()));

  // Degenerate input.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  // Forward is parallel to the default up hint, so the hint cannot fix the roll. Only the forward
  // direction is checked for that reason.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
}

TEST(QuaternionTest, FromToRotationMapsDirections) {
  // Opposite directions have no single rotation axis because their cross product is zero, so any
  // perpendicular axis is acceptable. The last pair shows that length does not matter.
  const std::pair<Vector3, Vector3> cases[] = {{Vector3::forward(), Vector3::right()},
                                               {Vector3{1, 2, 3}, Vector3{-2, 0.5f, 1}},
                                               {Vector3::up(), Vector3::down()},
                                               {Vector3::right(), Vector3::left()},
                                               {Vector3::forward(), Vector3::forward() * 3}};
  for (const auto& [from, to] : cases) {
    // Checks only where the direction ends up, which leaves the choice of axis open.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized()));
  }
}

TEST(QuaternionTest, RotateTowardsNeverOvershoots) {
  const Quaternion target = Quaternion::Euler(0, 90, 0);
  Quaternion q = Quaternion::identity();
  q = Quaternion::RotateTowards(q, target, 30);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 30.0f, 1e-2f);
  float previous = Quaternion::Angle(q, target);
  // 60 degrees remain after the first step. Eight steps of 7 leave 4, the ninth arrives, and the
  // other passes show that q stays on the target.
  for (int i = 0; i < 20; ++i) {
    q = Quaternion::RotateTowards(q, target, 7);
    const float remaining = Quaternion::Angle(q, target);
    ASSERT_LE(remaining, previous);
    previous = remaining;
  }
  // Exact equality requires the last step to return the target itself and not a value close to it.
  EXPECT_EQ(q, target);
  EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity(), target, 500), target);
}

TEST(QuaternionTest, SlerpAndLerpClampT) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::Euler(0, 45, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1), a));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 22.5f, 0)));
  // Unclamped, t = 2 carries on past b to twice its 45 degrees.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 3), b));
  // Takes the short way even when the target is stored with the opposite sign.
  const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
  // Both signs describe the same rotation, but without flipping one of them the path would go the
  // long way round, and halfway would be -157.5 degrees instead of 22.5.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 22.5f, 0)));
}

TEST(QuaternionTest, InverseProductAndAngle) {
  const Quaternion q = Quaternion::Euler(12, 34, 56);
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
  const Quaternion p = Quaternion::Euler(-20, 5, 90);
  const Vector3 v{1, 2, 3};
  // Rotating by the product equals rotating by p first and then by q.
  EXPECT_TRUE(Near((q * p) * v, q * (p * v)));
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-2f);
  // A zero axis or a zero quaternion has no direction to normalise, so both fall back to identity.
  EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity());
  EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity());
  float angle = 0;
  Vector3 axis;
  Quaternion::AngleAxis(70, Vector3{0, 2, 0}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 70.0f, 1e-3f);
  // The axis went in with length 2 and comes back with length 1.
  EXPECT_TRUE(Near(axis, Vector3::up()));
}

}  // namespace
}  // namespace platform
