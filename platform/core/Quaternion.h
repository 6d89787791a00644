#pragma once
// Unit quaternion rotations. Euler angles are in degrees and applied z first, then x, then y
// (q = qy * qx * qz), so yaw is about the world up axis and roll about the local nose.
#include "platform/core/Vector3.h"

namespace platform {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Rotation by angleDeg about axis (clockwise looking along the axis); identity for a zero axis.
  static Quaternion AngleAxis(float angleDeg, Vector3 axis);
  // Rotation whose forward (+z) is forward and whose up is as close to up as possible. Identity
  // for a zero forward; when up is parallel to forward the shortest turn from +z is used.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  // Shortest rotation taking the direction of from onto the direction of to.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static Quaternion Inverse(Quaternion q);
  static Quaternion Normalize(Quaternion q);
  // Angle in degrees (0..180) of the rotation taking a to b.
  static float Angle(Quaternion a, Quaternion b);
  // Spherical interpolation along the shortest arc; Slerp clamps t to 0..1.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear interpolation along the shortest arc, t clamped to 0..1.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns from towards to by at most maxDegreesDelta and never past to.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  // Euler angles in degrees, each in [0, 360), such that Euler(eulerAngles()) is this rotation.
  Vector3 eulerAngles() const;
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  // Angle (degrees) and unit axis of this rotation.
  void ToAngleAxis(float& angleDeg, Vector3& axis) const;

  // Applies rhs first, then this.
  constexpr Quaternion operator*(Quaternion rhs) const {
    return {w * rhs.x + x * rhs.w + y * rhs.z - z * rhs.y, w * rhs.y + y * rhs.w + z * rhs.x - x * rhs.z,
            w * rhs.z + z * rhs.w + x * rhs.y - y * rhs.x, w * rhs.w - x * rhs.x - y * rhs.y - z * rhs.z};
  }
  // Rotates the vector.
  constexpr Vector3 operator*(Vector3 v) const {
    // v + 2w(u x v) + 2u x (u x v), with u the vector part.
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  // Same rotation within float noise (q and -q differ, as in most engines).
  bool operator==(Quaternion o) const { return Dot(*this, o) > 1.0f - 1e-6f; }
  bool operator!=(Quaternion o) const { return !(*this == o); }
};

}  // namespace platform
