#pragma once
// 4x4 float matrix, column-major as OpenGL expects: m[col * 4 + row]. Points are columns, so
// a * b applies b first.
//
// Camera convention: view space is left-handed like the world (x right, y up, the camera
// looking along +z). Perspective() and Ortho() map that view space to OpenGL clip space, with
// depth -1 on the near plane and +1 on the far plane.
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

namespace platform {

struct Matrix4x4 {
  float m[16] = {0.0f};

  static constexpr Matrix4x4 zero() { return {}; }
  static constexpr Matrix4x4 identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
  }

  static Matrix4x4 Translate(Vector3 v);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 s);
  // Scales, then rotates, then translates.
  static Matrix4x4 TRS(Vector3 pos, Quaternion rot, Vector3 scale);
  // fovYDeg is the full vertical field of view; near and far are positive distances along +z.
  static Matrix4x4 Perspective(float fovYDeg, float aspect, float nearZ, float farZ);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ);
  // World -> camera for a camera at pos with rotation rot (the camera looks along its +z).
  static Matrix4x4 View(Vector3 pos, Quaternion rot);

  constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
  constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
  const float* data() const { return m; }
  float* data() { return m; }

  Vector4 GetColumn(int col) const { return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]}; }
  Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
  void SetColumn(int col, Vector4 v);
  void SetRow(int row, Vector4 v);
  // Translation part of an affine matrix.
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

  // The zero matrix when this one cannot be inverted.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;

  Matrix4x4 operator*(const Matrix4x4& rhs) const;
  Vector4 operator*(Vector4 v) const;
  bool operator==(const Matrix4x4& o) const;
  bool operator!=(const Matrix4x4& o) const { return !(*this == o); }

  // Full projective transform with the divide by w (skipped when w is 0).
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine transform of a point: ignores the bottom row.
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // Direction: no translation.
  Vector3 MultiplyVector(Vector3 v) const;
};

}  // namespace platform
