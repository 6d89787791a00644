// The settings of MainMenu: the three slider handlers and the control-scheme buttons.
#include "frontend/MainMenu.h"
#include "frontend/PanelHelpers.h"
#include "platform/core/Time.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace frontend {

namespace keys = progress::keys;

void MainMenu::SoundControl() {
  if (soundBarcontrols) platform::SaveStore::Get().SetFloat(keys::sound, soundBarcontrols->value());
}

void MainMenu::MusicControl() {
  if (!musicBarControls) return;
  const float v = musicBarControls->value();
  if (musicplaySource) musicplaySource->volume = v >= 0.25f ? 0.15f : v - 0.05f;
  platform::SaveStore::Get().SetFloat(keys::music, v);
  musicValue = v;
}

void MainMenu::SensitivityControl() {
  if (!sensitivityControls) return;
  const float v = sensitivityControls->value();
  // Between 0.2 and 0.3 the limits stay as they are.
  if (v > 0.3f) {
    // Above 0.3 the value turns into degrees, so 0.5 gives 50 for both roll and pitch; at 0.2 and
    // below both are fixed at 25. The limits are the flight input's own variables, so nothing has
    // to be passed on.
    maxRollAngle = maxPitchAngle = v * 100.0f;
  } else if (v <= 0.2f) {
    maxRollAngle = maxPitchAngle = 25.0f;
  }
  platform::SaveStore::Get().SetFloat(keys::control, v);
  controlValue = v;
}

void MainMenu::ShowSteeringGroup(int scheme) {
  // A number outside 0..2 hides all three groups.
  panels::SetActive(tiltControls, scheme == 0);
  panels::SetActive(slidingControls, scheme == 1);
  panels::SetActive(joyStickControls, scheme == 2);
}

// The loop index is the scheme number: 0 tilt, 1 arrows, 2 joystick. Both name lists must keep
// that order, as must ShowSteeringGroup.
bool MainMenu::SchemeButton(const std::string& name) {
  static constexpr const char* kPanelButtons[] = {"tiltcontrols", "buttonorarrowcontrols", "joystickcontrols"};
  static constexpr const char* kChooseButtons[] = {"tilt", "sliding", "joystick"};
  platform::SaveStore& store = platform::SaveStore::Get();
  for (int s = 0; s < 3; ++s) {
    if (name == kPanelButtons[s]) {
      controlsNo = s;
      store.SetInt(keys::ChooseControls, s);
      // The marks are objects of their own on the canvas, so they are lit only while the pause or
      // settings screen is up.
      if (currentState == MainMenuState::PauseScreen || currentState == MainMenuState::SettingsScreen) MarkScheme(s);
      store.SetInt(keys::controlInfo, s);
      if (InGameplayScene()) ShowSteeringGroup(s);
      return true;
    }
    if (name == kChooseButtons[s]) {
      // The choose-controls buttons also set the game time running, which the panel buttons above
      // leave alone.
      platform::Time::SetTimeScale(1);
      controlsNo = s;
      store.SetInt(keys::ChooseControls, s);
      ShowSteeringGroup(s);
      panels::Hide(panelChooseControls);
      store.SetInt(keys::controlInfo, s);
      if (currentState == MainMenuState::PauseScreen) MarkScheme(s);
      return true;
    }
  }
  return false;
}

}  // namespace frontend
