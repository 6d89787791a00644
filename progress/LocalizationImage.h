#pragma once
// Shows the picture of the current language on the image beside it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/Sprite.h"

namespace progress {

class LocalizationImage : public platform::Component {
  COMPONENT(LocalizationImage)
 public:
  platform::SpriteHandle zh;
  platform::SpriteHandle en;
  // The language last applied (filled in at run time).
  std::string key;

  void Start() override;
  // Applies the manager's language whenever it differs from the one last applied.
  void Update() override;

 private:
  void Apply();
};

}  // namespace progress
