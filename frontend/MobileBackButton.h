#pragma once
// The device back key (escape): its meaning depends on the panel that is up, tracked by name in
// `currenpanel`. In the gameplay scene it pauses and resumes the game and closes the end-of-level
// overlays; before the briefing is accepted it does nothing.
//
// Scene: one per scene. Menu scene: `mainMenu` (whose panels it switches) and `panelDailyReward`.
// Gameplay scene: `panelPause`, `panelRecomendation`, `panelRaceFinish`
// (the race result overlay). The control-scheme marks are the objects "Canvas/ImageTiltControl",
// "Canvas/ImageArrowControl" and "Canvas/ImageJoyStickControl".
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "state/FrontendState.h"

namespace frontend {

class MainMenu;

class MobileBackButton : public platform::Component {
  COMPONENT(MobileBackButton)
 public:
  // The panel the back key acts on; unset until first set. Kept across scene loads.
  static inline std::optional<std::string>& currenpanel = state::FrontendState::currenpanel;

  platform::Ref<platform::GameObject> panelPause;
  platform::Ref<platform::GameObject> panelRecomendation;
  platform::Ref<platform::GameObject> panelRaceFinish;
  platform::Ref<MainMenu> mainMenu;
  platform::Ref<platform::GameObject> panelDailyReward;

  void Start() override;
  void Update() override;

  // The key's effect for the current panel; panel names without an entry do nothing.
  void BackPressed();
  // Names the panel the key acts on (for panels that set it when they open).
  void SetPanel(const std::string& panel) { currenpanel = panel; }

  static constexpr const char* kGameplayScene = "SceneGamePlayLevels";

 private:
  void MarkScheme(int scheme);
  void HideSchemeMarks();
  // The menu scene's entries; false for a panel name that is not one of them.
  bool MenuPanelBack(const std::string& panel);
};

}  // namespace frontend
