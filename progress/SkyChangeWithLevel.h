#pragma once
// Dresses the gameplay scene's sky and rain for the chosen level when the scene starts.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/render/Sky.h"
#include "progress/SkyPreset.h"

namespace progress {

class SkyChangeWithLevel : public platform::Component {
  COMPONENT(SkyChangeWithLevel)
 public:
  platform::Ref<platform::Sky> _sky;
  std::vector<platform::Ref<platform::GameObject>> rain;
  int levelNoOpen = 0;

  void Start() override;
  // Applies the level's rain rule and sky preset; a level outside 1..40 leaves both as authored.
  void CheckLevelNoOpen();

  // Writes the preset's values in the order atmosphere, day, night, clouds, light, ambient
  // saturation, ambient mode, and finally the ambient colour; values the preset leaves out stay.
  static void Apply(const SkyPreset& preset, platform::Sky& sky);
};

}  // namespace progress
