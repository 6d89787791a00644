/*
 * Converts rotations between quaternions and Euler angles, axis and angle, or direction vectors,
 * and interpolates between them. Zero directions and near-zero quaternions give the identity
 * instead of a division by zero. Since q and -q are the same rotation, the blending functions
 * negate b when the dot product is negative, which keeps them on the shorter arc. RotateTowards
 * measures the gap with Angle and covers part of it with SlerpUnclamped.
 */
#include "platform/core/Quaternion.h"

#include <cmath>

namespace platform {
namespace {

// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// limit treats rotations within about 0.16 degrees as equal.
constexpr float kDotEqual = 1.0f - 1e-6f;

Quaternion Scaled(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quaternion Sum(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// Wraps degrees into [0, 360); the float conversion can round 359.99999 up to 360.
float WrapDegrees(double deg) {
  // fmod keeps the sign of its input: -390 becomes -30 here and 330 after the next line.
  deg = std::fmod(deg, 360.0);
  if (deg < 0.0) deg += 360.0;
  const float f = static_cast<float>(deg);
  return f >= 360.0f ? 0.0f : f;
}

// Quaternion of the rotation matrix with the given (orthonormal) columns.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  const float m00 = right.x, m10 = right.y, m20 = right.z;
  const float m01 = up.x, m11 = up.y, m21 = up.z;
  const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // The trace equals 4w² - 1, so a positive trace means w is above 0.5 and s = 4w is a sound
  // divisor. Otherwise the largest diagonal element picks x, y or z as the divisor, because
  // dividing by a tiny w would magnify rounding errors. Half a turn about y has trace -1 and m11 =
  // 1, so the third branch gets s = 4 and y = 1.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Quaternion::Normalize(q);
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // A quaternion holds the sine and cosine of half the angle, so a yaw of 90 degrees gives y = w =
  // 0.707.
  const float hx = xDeg * Mathf::Deg2Rad * 0.5f;
  const float hy = yDeg * Mathf::Deg2Rad * 0.5f;
  const float hz = zDeg * Mathf::Deg2Rad * 0.5f;
  const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
  const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
  const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
  const Vector3 n = axis.normalized();
  if (n == Vector3::zero()) return identity();
  const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  const Vector3 r = Vector3::Cross(up, f).normalized();
  if (r == Vector3::zero()) return FromToRotation(Vector3::forward(), f);
  // up need not be perpendicular to forward, so the true up is rebuilt from f and r, which are
  // already unit length and at right angles.
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return identity();
  const float d = Vector3::Dot(a, b);
  if (d >= kDotEqual) return identity();
  // Here the cross product and 1 + d both approach zero, so the general formula below would have
  // no axis to work with.
  if (d <= -kDotEqual) {
    // Opposite directions: half a turn about any axis perpendicular to them.
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    // When a lies along the x axis the first cross product vanishes, so the y axis is used
    // instead.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 c = Vector3::Cross(a, b);
  // For an angle A the parts are sin A along the axis and 1 + cos A, which normalise to the sine
  // and cosine of A/2. At 90 degrees both are 1 and become 0.707, with no trigonometric call.
  return Normalize(Quaternion{c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(Quaternion q) {
  const float n = Dot(q, q);
  if (n < 1e-30f) return identity();
  // Dividing the conjugate by the squared length makes this a true inverse for quaternions that
  // are not unit length too.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
  const float mag = std::sqrt(Dot(q, q));
  if (mag < 1e-15f) return identity();
  return Scaled(q, 1.0f / mag);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value makes q and -q count as the same rotation, and the upper limit keeps
  // rounding from handing acos a value above 1, which would give NaN.
  const float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  return d > kDotEqual ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  if (d < 0.0f) {
    b = Scaled(b, -1.0f);
    d = -d;
  }
  // Above this limit the rotations are under about 3.6 degrees apart and sinTheta nears zero, so a
  // normalised straight-line blend replaces the division.
  if (d > 0.9995f) return Normalize(Sum(a, Scaled(Sum(b, Scaled(a, -1.0f)), t)));
  const float theta = std::acos(Mathf::Min(d, 1.0f));
  const float sinTheta = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return Normalize(Sum(Scaled(a, wa), Scaled(b, wb)));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = Scaled(b, -1.0f);
  return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(b, t)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Also keeps the division below from having a zero divisor.
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::eulerAngles() const {
  const Quaternion q = Normalize(*this);
  const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  // Rotation matrix elements of R = Ry * Rx * Rz: R12 = -sin(x), R02/R22 give y, R10/R11 give z.
  const double r12 = 2.0 * (qy * qz - qw * qx);
  const double r02 = 2.0 * (qx * qz + qw * qy);
  const double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  const double r10 = 2.0 * (qx * qy + qw * qz);
  const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double cosX = std::sqrt(r02 * r02 + r22 * r22);
  const double toDeg = 180.0 / 3.14159265358979323846;
  double ex, ey, ez;
  // Near the vertical both arguments of the y and z atan2 calls shrink to rounding noise, so those
  // angles could no longer be told apart.
  if (cosX > 1e-4) {
    ex = std::atan2(-r12, cosX);
    ey = std::atan2(r02, r22);
    ez = std::atan2(r10, r11);
  } else {
    // Looking straight up or down: y and z turn about the same axis, so z is folded into y.
    const double r20 = 2.0 * (qx * qz - qw * qy);
    const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    ex = -r12 > 0.0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
    ey = std::atan2(-r20, r00);
    ez = 0.0;
  }
  return {WrapDegrees(ex * toDeg), WrapDegrees(ey * toDeg), WrapDegrees(ez * toDeg)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
  const Quaternion q = Normalize(*this);
  const float cosHalf = Mathf::Clamp(q.w, -1.0f, 1.0f);
  // The angle runs from 0 to 360, not 180: a w of -0.5 gives 240 degrees.
  angleDeg = 2.0f * std::acos(cosHalf) * Mathf::Rad2Deg;
  const float s = std::sqrt(1.0f - cosHalf * cosHalf);
  // With almost no turn the axis is undefined and s is too small to divide by, so the x axis is
  // returned.
  axis = s < 1e-6f ? Vector3::right() : Vector3{q.x / s, q.y / s, q.z / s};
}

}  // namespace platform
