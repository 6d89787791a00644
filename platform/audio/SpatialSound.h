#pragma once
// How distance and motion change a 3-D sound. Both backends get the result, so what the silent
// backend reports is what the device plays.
#include "platform/core/Vector3.h"

namespace platform {

// Logarithmic: inverse distance, min / d, no further quieter beyond the max distance.
// Linear: full volume at the min distance falling to silence at the max distance.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1 };

class SpatialSound {
 public:
  static constexpr float kSpeedOfSound = 343.3f;  // world units (metres) per second

  // Volume factor 0..1 at the given distance.
  static float Attenuation(AudioRolloffMode mode, float minDistance, float maxDistance, float distance);

  // Pitch factor of the doppler shift for a source and a listener moving with the given
  // velocities; dopplerLevel 0 turns it off. Bounded to [1/3, 3] so a teleport cannot screech.
  static float Doppler(const Vector3& sourcePosition, const Vector3& sourceVelocity, const Vector3& listenerPosition,
                       const Vector3& listenerVelocity, float dopplerLevel);
};

}  // namespace platform
