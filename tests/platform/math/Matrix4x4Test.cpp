/*
 * Checks matrix layout, composition, inversion and the camera matrices by sending known points
 * through them. View space looks along +z, and both projections map the near plane to depth -1 and
 * the far plane to +1. Points are compared by distance and whole matrices element by element.
 */
#include "platform/core/Matrix4x4.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/platform/math/MathTestHelpers.h"

namespace platform {
namespace {

using test::Near;

// The tolerance is absolute and applies to each element, so entries with large values need a wider
// one.
bool NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f) {
  for (int i = 0; i < 16; ++i)
    if (std::fabs(a.m[i] - b.m[i]) > tolerance) return false;
  return true;
}

TEST(Matrix4x4Test, ColumnMajorLayout) {
  const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
  // An element's index is column * 4 + row, so the translation in column 3 fills 12 to 14, and
  // t(0, 3) is m[12]. Transposing moves it to m[3].
  EXPECT_EQ(t.m[12], 1);
  EXPECT_EQ(t.m[13], 2);
  EXPECT_EQ(t.m[14], 3);
  EXPECT_EQ(t(0, 3), 1);
  EXPECT_EQ(t.GetColumn(3), (Vector4{1, 2, 3, 1}));
  EXPECT_EQ(t.GetRow(0), (Vector4{1, 0, 0, 1}));
  EXPECT_EQ(t.data(), t.m);
  EXPECT_EQ(t.transpose().m[3], 1);
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates) {
  const Vector3 pos{10, 0, 5};
  const Matrix4x4 trs = Matrix4x4::TRS(pos, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  // Forward (0, 0, 1) scales to (0, 0, 2), the 90 degree yaw turns it to (2, 0, 0), and adding pos
  // gives (12, 0, 5).
  EXPECT_TRUE(Near(trs.MultiplyPoint3x4(Vector3::forward()), pos + Vector3::right() * 2));
  EXPECT_TRUE(Near(trs.MultiplyPoint(Vector3::forward()), pos + Vector3::right() * 2));
  // A vector is a direction, so it takes the scale and rotation but not the translation.
  EXPECT_TRUE(Near(trs.MultiplyVector(Vector3::forward()), Vector3::right() * 2));
  EXPECT_TRUE(NearMatrix(trs, Matrix4x4::Translate(pos) * Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) *
                                  Matrix4x4::Scale({2, 2, 2})));
}

TEST(Matrix4x4Test, InverseUndoesTrs) {
  const Matrix4x4 trs = Matrix4x4::TRS({3, -4, 8}, Quaternion::Euler(20, 130, -45), {1, 2, 0.5f});
  EXPECT_TRUE(NearMatrix(trs * trs.inverse(), Matrix4x4::identity()));
  const Vector3 p{7, 8, 9};
  EXPECT_TRUE(Near(trs.inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4(p)), p));
  // Rotation and translation leave the determinant alone, so it is the product of the scales: 1 *
  // 2 * 0.5 = 1.
  EXPECT_NEAR(trs.determinant(), 1.0f, 1e-4f);
  // A flattening scale cannot be undone.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Test, PerspectiveMapsNearAndFarToClipDepth) {
  const float nearZ = 0.3f, farZ = 1000.0f, fov = 60.0f, aspect = 16.0f / 9.0f;
  const Matrix4x4 proj = Matrix4x4::Perspective(fov, aspect, nearZ, farZ);
  EXPECT_NEAR(proj.MultiplyPoint({0, 0, nearZ}).z, -1.0f, 1e-5f);
  EXPECT_NEAR(proj.MultiplyPoint({0, 0, farZ}).z, 1.0f, 1e-4f);
  // A point on the top-right edge of the frustum lands on the top-right corner.
  const float d = 50.0f;
  // At depth 50 the half height is tan(30°) * 50, about 28.87, and the half width is 16/9 of that,
  // about 51.32.
  const float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad) * d;
  const Vector3 corner = proj.MultiplyPoint({halfHeight * aspect, halfHeight, d});
  EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
  EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
  // The projection puts the view depth into w, which MultiplyPoint then divides by.
  EXPECT_EQ((proj * Vector4{0, 0, d, 1}).w, d);
}

TEST(Matrix4x4Test, OrthoMapsBoxToClipCube) {
  const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -3, 3, 1, 11);
  EXPECT_TRUE(Near(ortho.MultiplyPoint({-4, -3, 1}), {-1, -1, -1}, 1e-5f));
  EXPECT_TRUE(Near(ortho.MultiplyPoint({4, 3, 11}), {1, 1, 1}, 1e-5f));
  // Depth 6 is midway between 1 and 11 and maps to 0, because without perspective the depth
  // mapping is linear.
  EXPECT_TRUE(Near(ortho.MultiplyPoint({0, 0, 6}), {0, 0, 0}, 1e-5f));
}

TEST(Matrix4x4Test, ViewPutsWorldInFrontOfCameraOnPositiveZ) {
  EXPECT_TRUE(Near(Matrix4x4::View({0, 0, -10}, Quaternion::identity()).MultiplyPoint3x4(Vector3::zero()), {0, 0, 10}));
  const Quaternion turned = Quaternion::Euler(0, 90, 0);
  // World point (6, 2, 3) lies 5 units along +x from the camera, and undoing the yaw turns that
  // into +z.
  const Matrix4x4 view = Matrix4x4::View({1, 2, 3}, turned);
  // The camera faces +x, so a point ahead of it along world x is straight ahead in view space.
  EXPECT_TRUE(Near(view.MultiplyPoint3x4(Vector3{6, 2, 3}), {0, 0, 5}));
  // The view matrix is the inverse of the camera's own unscaled transform.
  EXPECT_TRUE(NearMatrix(view * Matrix4x4::TRS({1, 2, 3}, turned, Vector3::one()), Matrix4x4::identity()));
}

TEST(Matrix4x4Test, MultiplyPointSkipsDivideByZeroW) {
  Matrix4x4 m = Matrix4x4::identity();
  // With a zero bottom row every point gets w = 0, and the point must come back undivided instead
  // of infinite.
  m.SetRow(3, {0, 0, 0, 0});
  EXPECT_EQ(m.MultiplyPoint({1, 2, 3}), (Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace platform
