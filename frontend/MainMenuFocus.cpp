// MainMenu when the game is left: the window loses the focus, or the phone sends the game to the
// background. Every sound stops until the player is back, and a level in flight is paused the
// way the pause button pauses it, so the player comes back to the pause panel, not to a crash.
#include "frontend/MainMenu.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace frontend {

void MainMenu::OnApplicationFocus(bool focused) {
  // Desktop players may keep a level running beside another window.
  if (!focused && platform::SaveStore::Get().GetInt(progress::keys::playUnfocused) == 1) return;
  Away(unfocused_, !focused);
}

void MainMenu::OnApplicationPause(bool paused) { Away(inBackground_, paused); }

void MainMenu::Away(bool& reason, bool away) {
  reason = away;
  // Music ignores the master volume (it follows its own slider) but not the listener's pause.
  platform::AudioListener::pause = unfocused_ || inBackground_;
  if (!away || !InGameplayScene()) return;
  // Only a level in flight: the briefing, the end panels and an open pause panel stay as they are.
  const bool flying = currentState != MainMenuState::PauseScreen && platform::Time::timeScale() > 0 &&
                      _hudManager && _hudManager->activeInHierarchy() && !(panelPause && panelPause->activeSelf());
  if (flying) PauseGame(/*advert=*/false);
}

}  // namespace frontend
