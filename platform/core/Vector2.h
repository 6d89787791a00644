/*
 * Arithmetic on a pair of floats held by value. The binary operators are the base: compound
 * assignment, interpolation, reflection and damping are built from them. MoveTowards and
 * ClampMagnitude compare squared lengths first and take a square root only when they must scale.
 * SmoothDamp is the one helper that carries state between calls, through the velocity its caller
 * owns.
 */
#pragma once
// Two-component vector for screen, UI and texture coordinates (x right, y up).
#include <cmath>

#include "platform/core/Mathf.h"

namespace platform {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  // Index 0 is x, any other index y.
  constexpr float operator[](int i) const { return i == 0 ? x : y; }
  // Gives a writable reference, so an index of 2 or -1 changes y rather than failing.
  constexpr float& operator[](int i) { return i == 0 ? x : y; }

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Zero for vectors too short to have a meaningful direction.
  Vector2 normalized() const {
    // (3, 4) has length 5 and gives (0.6, 0.8); the length check also keeps a zero vector from
    // being divided by zero.
    const float mag = magnitude();
    return mag > 1e-5f ? Vector2{x / mag, y / mag} : zero();
  }
  void Normalize() { *this = normalized(); }

  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr Vector2& operator/=(float s) { return *this = *this / s; }
  // Exact comparison of both components with no tolerance, so results of rounded arithmetic may
  // differ from the value expected.
  constexpr bool operator==(const Vector2&) const = default;

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  // A t outside 0..1 runs past the ends: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // The vector rotated 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // The normal must have unit length. Direction (1, -1) on normal (0, 1) has dot -1 and comes back
  // as (1, 1).
  static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
  }

  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    const Vector2 to = target - current;
    const float sqrDist = to.sqrMagnitude();
    // Equal points return early because the step below divides by the distance. The sign test
    // keeps a negative maxDelta, which moves away from the target, from looking like a reach once
    // squared.
    if (sqrDist == 0.0f || (maxDelta >= 0.0f && sqrDist <= maxDelta * maxDelta)) return target;
    return current + to / std::sqrt(sqrDist) * maxDelta;
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    const float sqrMag = v.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
    return v;
  }

  // Unsigned angle in degrees, 0..180; 0 when either vector is (almost) zero.
  static float Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos would give NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  // Positive when to lies counter-clockwise of from.
  static float SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }

  // Eases like a damped spring. Pass the same velocity variable on each call, since it is read and
  // rewritten here.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float k = omega * deltaTime;
    const float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
    const Vector2 originalTarget = target;
    const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector2 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector2 output = target + (change + temp) * decay;
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
      output = originalTarget;
      velocity = zero();
    }
    return output;
  }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace platform
