#pragma once
// The four first-run hints of the menu, each shown until the action it points at has set its key:
// opening the hangar ("tutorial1"), putting craft 1 into use ("tutorial2"), opening the story mode
// ("tutorial3") and starting level 1 ("tutorial4"). Refreshed when it starts and when enabled.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace frontend {

class TutorialMainMenu : public platform::Component {
  COMPONENT(TutorialMainMenu)
 public:
  std::vector<platform::Ref<platform::GameObject>> tutorialImages;  // [0..3] for "tutorial1".."tutorial4"

  void Start() override { Refresh(); }
  void OnEnable() override { Refresh(); }
  void Refresh();
};

}  // namespace frontend
