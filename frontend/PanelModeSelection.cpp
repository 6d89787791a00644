/*
 * Keeps two lock images in step with two save-store flags and turns a button press into either a
 * level start or a video offer. The lock's active state decides between the two, so Start hides
 * the locks whose flag is already 1 before a press has to be judged. The video's callback stores
 * the flag and hides the lock, and the next press then starts the level.
 */
#include "frontend/PanelModeSelection.h"

#include "frontend/MainMenu.h"
#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"
#include "services/Constant.h"

namespace frontend {

namespace keys = progress::keys;

REGISTER_COMPONENT(PanelModeSelection) {
  t.Field("MainMenuManager", &PanelModeSelection::MainMenuManager)
      .Field("image3", &PanelModeSelection::image3)
      .Field("image4", &PanelModeSelection::image4)
      .Method("OpenMode3", &PanelModeSelection::OpenMode3);
}

void PanelModeSelection::Start() {
  const platform::SaveStore& store = platform::SaveStore::Get();
  if (store.GetInt(keys::ChapterLockImage3) == 1 && image3) image3->SetActive(false);
  if (store.GetInt(keys::ChapterLockImage4) == 1 && image4) image4->SetActive(false);
}

void PanelModeSelection::OpenMode3(int value) {
  if (value != 0 && value != 1) return;
  platform::Ref<platform::GameObject> lock = value == 0 ? image3 : image4;
  const std::string_view key = value == 0 ? keys::ChapterLockImage3 : keys::ChapterLockImage4;
  if (lock && !lock->activeSelf()) {
    // Only the mode whose button was pressed starts (level 39 free flight, 40 coins grab).
    if (MainMenu* menu = MainMenuManager) menu->LevelsButtonControls(value == 0 ? 39 : 40);
    return;
  }
  services::Constant* bridge = services::Constant::instance;
  if (!bridge) return;
  platform::Ref<PanelModeSelection> self = this;
  // The callback can run long after the press, so it holds references and tests both before
  // touching them.
  bridge->openVideo([self, lock, key] {
    if (!self || !lock) return;
    platform::SaveStore& store = platform::SaveStore::Get();
    // Writing only while the lock is up and its flag reads 0 makes a repeated callback harmless.
    if (lock->activeSelf() && store.GetInt(key) == 0) {
      store.SetInt(key, 1);
      lock->SetActive(false);
    }
  });
}

}  // namespace frontend
