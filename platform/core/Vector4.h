/*
 * Componentwise arithmetic on four floats, with w treated like the other three in lengths, dot
 * products, comparison and interpolation. Conversions to and from the 3D vector add or drop w and
 * never divide by it, so a perspective divide is left to the caller.
 */
#pragma once
// Four-component vector: homogeneous points, matrix columns and rows.
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Vector3.h"

namespace platform {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Under a 4x4 transform, w = 0 leaves translation out, as for a direction, while a point needs w
  // = 1 passed explicitly.
  static constexpr Vector4 FromVector3(Vector3 v, float wValue = 0.0f) { return {v.x, v.y, v.z, wValue}; }
  // Drops w.
  constexpr Vector3 ToVector3() const { return {x, y, z}; }

  // Index 0 is x, 1 y, 2 z, any other index w.
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  // Writes through the reference; an index outside 0..3 lands on w.
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Scales all four components by the 4D length, so this is not the way to bring a homogeneous
  // point back to w = 1. Lengths up to 0.00001 give zero.
  Vector4 normalized() const {
    const float mag = magnitude();
    return mag > 1e-5f ? Vector4{x / mag, y / mag, z / mag, w / mag} : zero();
  }
  void Normalize() { *this = normalized(); }

  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
  constexpr Vector4& operator+=(Vector4 o) { return *this = *this + o; }
  constexpr Vector4& operator-=(Vector4 o) { return *this = *this - o; }
  constexpr Vector4& operator*=(float s) { return *this = *this * s; }
  constexpr Vector4& operator/=(float s) { return *this = *this / s; }
  constexpr bool operator==(const Vector4&) const = default;

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  // Each component is chosen separately, so the result can mix parts of a and b.
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
  // Clamps t first, so the result stays between a and b; LerpUnclamped extrapolates.
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDelta) {
    const Vector4 to = target - current;
    const float sqrDist = to.sqrMagnitude();
    // Returns the target itself when it is within reach, so repeated steps end on it exactly
    // rather than near it.
    if (sqrDist == 0.0f || (maxDelta >= 0.0f && sqrDist <= maxDelta * maxDelta)) return target;
    return current + to / std::sqrt(sqrDist) * maxDelta;
  }
  static Vector4 Project(Vector4 v, Vector4 onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    // A nearly zero onNormal has no direction to project on and would make the division below blow
    // up.
    if (sqrMag < 1e-15f) return zero();
    return onNormal * (Dot(v, onNormal) / sqrMag);
  }
};

constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }

}  // namespace platform
