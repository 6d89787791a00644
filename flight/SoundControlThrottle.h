#pragma once
// Chooses the engine-pitch range from the throttle bar: the higher the bar, the higher the pitch
// the engine reaches at full power. Bound to the throttle bar's value-changed event.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace flight {

class AeroplaneAudio;

class SoundControlThrottle : public platform::Component {
  COMPONENT(SoundControlThrottle)
 public:
  platform::Ref<AeroplaneAudio> _audioOfAeroplane;

  // value: the bar's position, 0..1.
  void SoundEffectCraft(float value);
};

}  // namespace flight
