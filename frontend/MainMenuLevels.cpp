// The level buttons of the menu: start a level, or first lift its video lock.
#include "frontend/GameDataManager.h"
#include "frontend/MainMenu.h"
#include "frontend/PanelHelpers.h"
#include "platform/store/SaveStore.h"
#include "progress/LockRules.h"
#include "progress/StoreKeys.h"
#include "services/Constant.h"

namespace frontend {

namespace keys = progress::keys;

// A press either starts the level or, while its lock is shown, only offers a video. Numbers
// outside 1..40 stop after the click.
void MainMenu::LevelsButtonControls(int level_No) {
  for (const auto& cutScene : cutScenes) panels::Hide(cutScene);
  currentState = MainMenuState::PlayScreen;
  PlayClick();
  if (level_No < 1 || level_No > 40) return;

  const int lockIndex = progress::LockRules::LockableButtonIndex(level_No);
  // The lock picture decides here, not the stored flag, and one under a hidden parent counts as
  // not shown.
  if (lockIndex >= 0 && static_cast<std::size_t>(lockIndex) < imgs.size() && imgs[lockIndex] &&
      imgs[lockIndex]->activeInHierarchy()) {
    // The level does not start; once the video has paid, the next press starts it.
    if (services::Constant* bridge = services::Constant::instance) {
      // The callback runs later, so it keeps a Ref and tests it before use.
      platform::Ref<MainMenu> self = this;
      bridge->openVideo([self, lockIndex] {
        if (MainMenu* menu = self) menu->UnlockLevelButton(lockIndex);
      });
    }
    UpdateUnlockImg();
    return;
  }

  platform::SaveStore& store = platform::SaveStore::Get();
  levelnoOpen = level_No;
  store.SetInt(keys::LevelNoOpen, level_No);
  if (level_No == 1 && store.GetInt(keys::tutorial4) != 1) store.SetInt(keys::tutorial4, 1);
  // Levels 1..10 sit on the story panel and 11..40 on the crazy-mode one: 10 gives 0, 11 gives 1.
  const std::size_t panel = level_No <= 10 ? 0 : 1;
  if (panel < panelModesDetail.size()) panels::Hide(panelModesDetail[panel]);
  LoadScene(2);
}

// Stores 1 under the indexed key, so later runs of UpdateUnlockImg leave this lock hidden.
void MainMenu::UnlockLevelButton(int index) {
  if (static_cast<std::size_t>(index) < imgs.size()) panels::Hide(imgs[index]);
  platform::SaveStore::Get().SetInt(platform::SaveStore::Key(keys::LevelNoOpen, index), 1);
  GameDataManager::Instance().namber = index;
}

}  // namespace frontend
