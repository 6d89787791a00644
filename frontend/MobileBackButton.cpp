#include "frontend/MobileBackButton.h"

#include "frontend/MainMenu.h"
#include "frontend/MainMenuState.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace frontend {

namespace keys = progress::keys;

namespace {

constexpr const char* kSchemeMarks[] = {"Canvas/ImageTiltControl", "Canvas/ImageArrowControl",
                                        "Canvas/ImageJoyStickControl"};

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

platform::GameObject* SchemeMark(int index) {
  return platform::SceneManager::GetActiveScene().FindPath(kSchemeMarks[index]);
}

}  // namespace

REGISTER_COMPONENT(MobileBackButton) {
  t.Field("panelPause", &MobileBackButton::panelPause)
      .Field("panelRecomendation", &MobileBackButton::panelRecomendation)
      .Field("panelRaceFinish", &MobileBackButton::panelRaceFinish)
      .Method("BackPressed", &MobileBackButton::BackPressed);
}

void MobileBackButton::Start() {
  if (platform::SceneManager::GetActiveScene().name() == kGameplayScene) {
    // Nothing to do until the briefing is accepted.
    currenpanel = "panelAcceptInstruction";
  } else if (platform::SaveStore::Get().GetInt(keys::start) == 2) {
    currenpanel = "panelMainMenu";
    MainMenu::currentState = MainMenuState::MainMenuScreen;
  }
}

void MobileBackButton::Update() {
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape) && currenpanel) BackPressed();
}

void MobileBackButton::BackPressed() {
  if (!currenpanel) return;
  const std::string panel = *currenpanel;
  if (panel == "panelPause") {
    platform::Time::SetTimeScale(1);
    platform::AudioListener::volume = platform::SaveStore::Get().GetFloat(keys::sound);
    SetActive(panelPause, false);
    MainMenu::currentState = MainMenuState::PlayScreen;
    HideSchemeMarks();
    currenpanel = "panelGamePlay";
  } else if (panel == "panelGamePlay") {
    SetActive(panelPause, true);
    currenpanel = "panelPause";
    MainMenu::currentState = MainMenuState::PauseScreen;
    MarkScheme(platform::SaveStore::Get().GetInt(keys::ChooseControls));
    platform::Time::SetTimeScale(0);
    platform::AudioListener::volume = 0;
  } else if (panel == "panelRecomendation") {
    SetActive(panelRecomendation, false);
    currenpanel = "panelGameFinished";
  } else if (panel == "panelGameFinished") {
    SetActive(panelRaceFinish, false);
  }
}

void MobileBackButton::MarkScheme(int scheme) {
  if (scheme < 0 || scheme > 2) return;
  for (int i = 0; i < 3; ++i) {
    if (platform::GameObject* mark = SchemeMark(i)) mark->SetActive(i == scheme);
  }
}

void MobileBackButton::HideSchemeMarks() {
  for (int i = 0; i < 3; ++i) {
    if (platform::GameObject* mark = SchemeMark(i)) mark->SetActive(false);
  }
}

}  // namespace frontend
