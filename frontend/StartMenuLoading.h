#pragma once
// The loader scene "Loading_Start": loads the menu scene (build index `sceneIndex`) in the
// background while a bar and a percentage show the progress.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace frontend {

class StartMenuLoading : public platform::Component {
  COMPONENT(StartMenuLoading)
 public:
  int sceneIndex = 1;
  platform::Ref<platform::Image> loadingImage;
  platform::Ref<platform::Text> loadingText;

  void Start() override;

 private:
  platform::Routine Load();
};

}  // namespace frontend
