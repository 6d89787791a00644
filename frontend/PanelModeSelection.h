#pragma once
// The mode-selection panel's video locks of the two extra modes: free flight (`image3`, stored as
// "ChapterLockImage3") and coins grab (`image4`, "ChapterLockImage4").
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace frontend {

class MainMenu;

class PanelModeSelection : public platform::Component {
  COMPONENT(PanelModeSelection)
 public:
  platform::Ref<MainMenu> MainMenuManager;
  platform::Ref<platform::GameObject> image3;  // free flight's video lock
  platform::Ref<platform::GameObject> image4;  // coins grab's video lock

  void Start() override;
  // The extra mode's lock button: 0 free flight, 1 coins grab. While the mode's lock is up it
  // offers a video that lifts it; once lifted it starts that mode's level.
  void OpenMode3(int value);
};

}  // namespace frontend
