/*
 * The three-component counterpart of the 2D vector, adding cross products, projection and angles
 * signed about an axis. Operators return new values, and the static helpers build on them: Project
 * feeds ProjectOnPlane, and Angle with Cross feeds SignedAngle. Angles are in degrees. SmoothDamp
 * works across frames, with the caller keeping the velocity between calls.
 */
#pragma once
// Three-component vector in world space: x right, y up, z forward, left-handed.
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Vector2.h"

namespace platform {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  // Puts the 2D point on the plane z = zValue; ToVector2 is the way back, losing that depth.
  static constexpr Vector3 FromVector2(Vector2 v, float zValue = 0.0f) { return {v.x, v.y, zValue}; }
  // Drops z.
  constexpr Vector2 ToVector2() const { return {x, y}; }

  // Index 0 is x, 1 is y, any other index z.
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Zero for vectors too short to have a meaningful direction.
  Vector3 normalized() const {
    const float mag = magnitude();
    // The cutoff is on length, not its square, so anything up to 0.00001 long becomes zero instead
    // of a direction made mostly of rounding noise.
    return mag > 1e-5f ? Vector3{x / mag, y / mag, z / mag} : zero();
  }
  void Normalize() { *this = normalized(); }

  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr Vector3& operator/=(float s) { return *this = *this / s; }
  constexpr bool operator==(const Vector3&) const = default;

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The usual formula; with these left-handed axes Cross(up, forward) is right.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    // Swapping a and b negates the result, and parallel inputs give zero.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
    // Subtracts twice the part of direction along normal, which holds only for a unit normal; a
    // longer one overshoots.
    return direction - normal * (2.0f * Dot(normal, direction));
  }

  // Steps at most maxDelta towards target and lands exactly on it.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 to = target - current;
    const float sqrDist = to.sqrMagnitude();
    if (sqrDist == 0.0f || (maxDelta >= 0.0f && sqrDist <= maxDelta * maxDelta)) return target;
    // From the origin to (0, 3, 4) with maxDelta 2, the distance is 5 and the result is (0, 1.2,
    // 1.6).
    return current + to / std::sqrt(sqrDist) * maxDelta;
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    const float sqrMag = v.sqrMagnitude();
    // Only vectors over the limit are scaled, and such a vector has a length above zero, so the
    // division is defined. (0, 6, 8) limited to 5 gives (0, 3, 4).
    if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
    return v;
  }
  // Zero when onNormal is (almost) zero.
  static Vector3 Project(Vector3 v, Vector3 onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < 1e-15f) return zero();
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) on (0, 2, 0) gives
    // 8 / 4 = 2, so (0, 4, 0).
    return onNormal * (Dot(v, onNormal) / sqrMag);
  }
  // Removes the part along the normal, so (3, 4, 0) against (0, 2, 0) leaves (3, 0, 0). With a
  // zero normal, v comes back unchanged.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

  // Unsigned angle in degrees, 0..180; 0 when either vector is (almost) zero.
  static float Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  // Angle from -> to with the sign of the turn about axis: SignedAngle(forward, right, up) is +90.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The axis decides only the sign; the size is the full angle between the vectors, not the
    // angle seen along the axis.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
  }

  // Vector form of Mathf::SmoothDamp; maxSpeed limits the length of the step.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float k = omega * deltaTime;
    const float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
    const Vector3 originalTarget = target;
    // Shortens the gap to limit speed. With maxSpeed 10 and smoothTime 0.5, a gap of 100 is
    // treated as 5, and the next line moves the working target to match.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive dot means the step went past the real target, so it lands there and drops its
    // velocity to prevent swinging back.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
      output = originalTarget;
      velocity = zero();
    }
    return output;
  }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace platform
