/*
 * Computes the gain and pitch factors of a 3-D sound from plain values, keeping no state between
 * calls.
 */
#include "platform/audio/SpatialSound.h"

#include <algorithm>
#include <cmath>

namespace platform {

float SpatialSound::Attenuation(AudioRolloffMode mode, float minDistance, float maxDistance, float distance) {
  // The floor keeps the division below away from zero, and hi is never less than lo. With 2 and
  // 10, distance 6 gives 0.5 in linear mode and 2 / 6 otherwise.
  const float lo = std::max(minDistance, 1e-4f);
  const float hi = std::max(maxDistance, lo);
  if (distance <= lo) return 1.0f;
  if (mode == AudioRolloffMode::Linear) {
    if (hi <= lo) return 0.0f;
    return std::clamp(1.0f - (distance - lo) / (hi - lo), 0.0f, 1.0f);
  }
  return lo / std::min(distance, hi);
}

float SpatialSound::Doppler(const Vector3& sourcePosition, const Vector3& sourceVelocity,
                            const Vector3& listenerPosition, const Vector3& listenerVelocity, float dopplerLevel) {
  if (dopplerLevel <= 0) return 1.0f;
  const Vector3 toListener = listenerPosition - sourcePosition;
  const float distance = toListener.magnitude();
  // At the same spot there is no direction to divide out, so the pitch is left alone.
  if (distance < 1e-4f) return 1.0f;
  const Vector3 dir = toListener / distance;
  // Speeds along the line from source to listener, scaled by the level and kept well below the
  // speed of sound.
  const float limit = kSpeedOfSound * 0.5f;
  const float source = std::clamp(Vector3::Dot(sourceVelocity, dir) * dopplerLevel, -limit, limit);
  const float listener = std::clamp(Vector3::Dot(listenerVelocity, dir) * dopplerLevel, -limit, limit);
  // A source moving towards the listener raises the pitch; a listener moving away lowers it. The
  // clamps bound the ratio to 0.5 / 1.5 and 1.5 / 0.5.
  return (kSpeedOfSound - listener) / (kSpeedOfSound - source);
}

}  // namespace platform
