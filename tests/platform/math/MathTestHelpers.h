#pragma once
// Tolerant comparisons for float vectors and rotations in the math tests.
#include <gtest/gtest.h>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace platform::test {

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation (q and -q count as equal).
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float toleranceDeg = 0.05f) {
  const float angle = Quaternion::Angle(actual, expected);
  if (angle <= toleranceDeg) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

}  // namespace platform::test
