#include "frontend/MainMenu.h"

#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "progress/LockRules.h"
#include "progress/StoreKeys.h"

namespace frontend {

REGISTER_COMPONENT(MainMenu) {
  t.Field("imgs", &MainMenu::imgs).Method("UpdateUnlockImg", &MainMenu::UpdateUnlockImg);
}

MainMenu::MainMenu(float values) {
  maxRollAngle = values;
  maxPitchAngle = values;
}

void MainMenu::UpdateUnlockImg() {
  const platform::SaveStore& store = platform::SaveStore::Get();
  for (std::size_t i = 0; i < imgs.size(); ++i) {
    if (!imgs[i]) continue;
    const int unlocked = store.GetInt(platform::SaveStore::Key(progress::keys::LevelNoOpen, static_cast<int>(i)));
    imgs[i]->SetActive(progress::LockRules::VideoLockShown(unlocked));
  }
}

}  // namespace frontend
