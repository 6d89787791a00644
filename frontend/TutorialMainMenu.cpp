#include "frontend/TutorialMainMenu.h"

#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace frontend {

REGISTER_COMPONENT(TutorialMainMenu) {
  t.Field("tutorialImages", &TutorialMainMenu::tutorialImages).Method("Refresh", &TutorialMainMenu::Refresh);
}

void TutorialMainMenu::Refresh() {
  const platform::SaveStore& store = platform::SaveStore::Get();
  for (std::size_t n = 1; n <= 4 && n <= tutorialImages.size(); ++n) {
    platform::GameObject* hint = tutorialImages[n - 1];
    if (!hint) continue;
    const int value = store.GetInt(platform::SaveStore::Key(progress::keys::tutorial, static_cast<int>(n)));
    // A negative value (never written by the game) leaves the hint as it is.
    if (value == 0) hint->SetActive(true);
    else if (value > 0) hint->SetActive(false);
  }
}

}  // namespace frontend
