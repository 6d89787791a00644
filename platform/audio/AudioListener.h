#pragma once
// The ears of the scene, usually on the main camera: 3-D sources are heard from its pose. The
// master volume and the global pause belong to the listener and apply to every source that does
// not ignore them; they are process-wide and survive scene loads.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {

class AudioListener : public Component {
  COMPONENT(AudioListener)
 public:
  static inline float volume = 1;    // master volume, 0..1
  static inline bool pause = false;  // pauses every source that does not ignore it

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
