/*
 * Turns the slider value into one of five pitch ceilings and writes it straight into the linked
 * AeroplaneAudio.
 */
#include "flight/SoundControlThrottle.h"

#include "flight/AeroplaneAudio.h"

namespace flight {

REGISTER_COMPONENT(SoundControlThrottle) {
  t.Field("_audioOfAeroplane", &SoundControlThrottle::_audioOfAeroplane)
      .Method("SoundEffectCraft", &SoundControlThrottle::SoundEffectCraft);
}

void SoundControlThrottle::SoundEffectCraft(float value) {
  AeroplaneAudio* audio = _audioOfAeroplane;
  if (!audio) return;
  float& top = audio->m_EngineMaxThrottlePitch;
  // The tests run from high to low and the first match wins: 0.6 gives 1.5, while exactly 0.5
  // falls through to 1.3.
  if (value >= 1)
    top = 2;
  else if (value > 0.9f)
    return;  // just below full: the range stays as it was
  else if (value > 0.7f)
    top = 1.8f;
  else if (value > 0.5f)
    top = 1.5f;
  else if (value > 0.1f)
    top = 1.3f;
  else
    top = 1;
}

}  // namespace flight
