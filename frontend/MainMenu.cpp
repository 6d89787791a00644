#include "frontend/MainMenu.h"

#include "frontend/GameDataManager.h"
#include "frontend/MobileBackButton.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/store/SaveStore.h"
#include "progress/LockRules.h"
#include "progress/ProgressOfGame.h"
#include "progress/StoreKeys.h"
#include "services/Constant.h"

namespace frontend {

REGISTER_COMPONENT(MainMenu) {
  t.Field("imgs", &MainMenu::imgs).Method("UpdateUnlockImg", &MainMenu::UpdateUnlockImg);
  // The gameplay scene's half.
  t.Field("panelPause", &MainMenu::panelPause)
      .Field("levelFinshed", &MainMenu::levelFinshed)
      .Field("panelLoading", &MainMenu::panelLoading)
      .Field("loadingImage", &MainMenu::loadingImage)
      .Field("loadingText", &MainMenu::loadingText)
      .Field("panelShowDollarsExp", &MainMenu::panelShowDollarsExp)
      .Field("controlsOfCraft", &MainMenu::controlsOfCraft)
      .Field("_hudManager", &MainMenu::_hudManager)
      .Field("_coins_Text", &MainMenu::_coins_Text)
      .Field("speedUpToggle", &MainMenu::speedUpToggle)
      .Field("soundBarcontrols", &MainMenu::soundBarcontrols)
      .Field("musicBarControls", &MainMenu::musicBarControls)
      .Field("sensitivityControls", &MainMenu::sensitivityControls)
      .Field("imageTiltControlSelected", &MainMenu::imageTiltControlSelected)
      .Field("imageArrowsControlSelected", &MainMenu::imageArrowsControlSelected)
      .Field("imageJoyStickControlSelected", &MainMenu::imageJoyStickControlSelected)
      .Field("buttonplayeSource", &MainMenu::buttonplayeSource)
      .Field("musicplaySource", &MainMenu::musicplaySource)
      .Field("buttonClickSound", &MainMenu::buttonClickSound)
      .Field("levelnoOpen", &MainMenu::levelnoOpen)
      .Field("controlsNo", &MainMenu::controlsNo)
      .Field("soundValue", &MainMenu::soundValue)
      .Field("musicValue", &MainMenu::musicValue)
      .Field("controlValue", &MainMenu::controlValue)
      .Field("speedUpCounter", &MainMenu::speedUpCounter)
      .Field("storyMode", &MainMenu::storyMode)
      .Field("crazyMode", &MainMenu::crazyMode)
      .Field("freeFlightMode", &MainMenu::freeFlightMode)
      .Field("coinsGrabMode", &MainMenu::coinsGrabMode)
      .Method("AllButtonControls", &MainMenu::AllButtonControls)
      .Method("loadAsync", &MainMenu::LoadScene)
      .Method("ONAdsPref", &MainMenu::ONAdsPref)
      .Method("ShowInterstitialAd", &MainMenu::ShowInterstitialAd);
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

// ---------------------------------------------------------------------------------------------
// The gameplay scene's half: start sequence, dispatcher, loading.

namespace {

namespace keys = progress::keys;

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetBack(const char* panel) { MobileBackButton::currenpanel = panel; }

}  // namespace

bool MainMenu::InGameplayScene() const {
  const platform::Scene* active = scene ? scene : &platform::SceneManager::GetActiveScene();
  return active->name() == kGameplayScene;
}

void MainMenu::Awake() {
  const platform::Scene& active = platform::SceneManager::GetActiveScene();
  if (!imageTiltControlSelected) imageTiltControlSelected = active.FindPath("Canvas/ImageTiltControl");
  if (!imageArrowsControlSelected) imageArrowsControlSelected = active.FindPath("Canvas/ImageArrowControl");
  if (!imageJoyStickControlSelected) imageJoyStickControlSelected = active.FindPath("Canvas/ImageJoyStickControl");
}

void MainMenu::Start() {
  platform::SaveStore& store = platform::SaveStore::Get();
  Invoke(&MainMenu::ONAdsPref, 10.0f);
  store.SetInt(keys::adss_clear, 0);
  store.SetInt(keys::adss_rewardVideo, 0);
  Invoke(&MainMenu::ShowInterstitialAd, 6.0f);
  platform::Device::SetScreenSleepAllowed(false);
  speedUpCounter = 0;
  singleSpeed = false;
  doubleSpeed = false;
  storyMode = crazyMode = freeFlightMode = coinsGrabMode = false;

  levelnoOpen = store.GetInt(keys::LevelNoOpen);
  controlsNo = store.GetInt(keys::ChooseControls);
  soundValue = store.GetFloat(keys::sound);
  musicValue = store.GetFloat(keys::music);
  controlValue = store.GetFloat(keys::control);

  scene = &platform::SceneManager::GetActiveScene();
  if (!buttonplayeSource) {
    if (platform::GameObject* camera = platform::GameObject::FindWithTag("MainCamera")) {
      buttonplayeSource = camera->GetComponent<platform::AudioSource>();
    }
  }
  if (!musicplaySource) musicplaySource = GetComponent<platform::AudioSource>();
  if (musicplaySource) musicplaySource->ignoreListenerVolume = true;

  platform::AudioListener::volume = store.GetFloat(keys::sound);
  HideSchemeMarks();
  if (_coins_Text) _coins_Text->text = std::to_string(store.GetInt(keys::Coins));
  SetSlider(soundBarcontrols, store.GetFloat(keys::sound));
  SetSlider(musicBarControls, store.GetFloat(keys::music));
  SetSlider(sensitivityControls, store.GetFloat(keys::control));
  platform::AudioListener::volume = SliderValue(soundBarcontrols);
  UpdateUnlockImg();
}

void MainMenu::ONAdsPref() { platform::SaveStore::Get().SetInt(keys::MenuAdss, 1); }

void MainMenu::ShowInterstitialAd() {
  platform::SaveStore& store = platform::SaveStore::Get();
  if (!InGameplayScene() && store.GetInt(keys::MenuAdss) != 0) store.SetInt(keys::adss_clear, 1);
}

void MainMenu::Update() {
  if (!InGameplayScene()) SetActive(panelShowDollarsExp, true);
  if (_coins_Text) _coins_Text->text = std::to_string(platform::SaveStore::Get().GetInt(keys::Coins));
}

float MainMenu::SliderValue(const platform::Ref<platform::Slider>& slider) const {
  return slider ? slider->value() : platform::SaveStore::Get().GetFloat(keys::sound);
}

void MainMenu::SetSlider(const platform::Ref<platform::Slider>& slider, float value) {
  // Setting a slider runs its handlers, which store and apply the value.
  if (slider) slider->SetValue(value);
}

void MainMenu::MarkScheme(int scheme) {
  if (scheme < 0 || scheme > 2) return;
  SetActive(imageTiltControlSelected, scheme == 0);
  SetActive(imageArrowsControlSelected, scheme == 1);
  SetActive(imageJoyStickControlSelected, scheme == 2);
}

void MainMenu::HideSchemeMarks() {
  SetActive(imageTiltControlSelected, false);
  SetActive(imageArrowsControlSelected, false);
  SetActive(imageJoyStickControlSelected, false);
}

void MainMenu::AllButtonControls(const std::string& btn_Name) {
  if (buttonplayeSource && buttonClickSound) buttonplayeSource->PlayOneShot(buttonClickSound, SliderValue(soundBarcontrols));
  if (!InGameplayScene()) {
    const platform::Scene& active = platform::SceneManager::GetActiveScene();
    if (platform::GameObject* locks = active.FindFirst(
            [](platform::GameObject& g) { return g.GetComponent<progress::ProgressOfGame>() != nullptr; })) {
      locks->GetComponent<progress::ProgressOfGame>()->LevelsLockUnlock();
    }
    SetSlider(sensitivityControls, controlValue);
    SetSlider(musicBarControls, musicValue);
  }

  platform::SaveStore& store = platform::SaveStore::Get();
  if (btn_Name == "pause") {
    SetBack("panelPause");
    currentState = MainMenuState::PauseScreen;
    SetSlider(sensitivityControls, controlValue);
    SetSlider(musicBarControls, musicValue);
    SetSlider(soundBarcontrols, store.GetFloat(keys::sound));
    SetSlider(musicBarControls, store.GetFloat(keys::music));
    SetSlider(sensitivityControls, store.GetFloat(keys::control));
    store.SetInt(keys::adss_clear, 1);
    SetActive(_hudManager, false);
    SetActive(panelPause, true);
    MarkScheme(controlsNo);
    platform::AudioListener::volume = 0;
    platform::Time::SetTimeScale(0);
  } else if (btn_Name == "resume") {
    currentState = MainMenuState::PlayScreen;
    SetBack("panelGamePlay");
    platform::Time::SetTimeScale(1);
    SetActive(_hudManager, true);
    SetActive(panelPause, false);
    HideSchemeMarks();
    platform::AudioListener::volume = SliderValue(soundBarcontrols);
  } else if (btn_Name == "restart") {
    currentState = MainMenuState::PlayScreen;
    SetBack("panelGamePlay");
    platform::Time::SetTimeScale(1);
    SetActive(panelPause, false);
    HideSchemeMarks();
    LoadScene(2);
  } else if (btn_Name == "leave") {
    platform::Time::SetTimeScale(1);
    SetBack("panelMainMenu");
    currentState = MainMenuState::MainMenuScreen;
    SetActive(panelPause, false);
    SetActive(controlsOfCraft, false);
    HideSchemeMarks();
    LoadScene(1);
  } else if (btn_Name == "nextfinish") {
    NextLevel();
  } else if (btn_Name == "nextJILI") {
    AfterVideo(&MainMenu::RewardNextLevel);
  } else if (btn_Name == "restartfinish" || btn_Name == "restartfailed") {
    platform::Time::SetTimeScale(1);
    SetBack("panelGamePlay");
    SetActive(levelFinshed, false);
    LoadScene(2);
  } else if (btn_Name == "restartJILI") {
    AfterVideo(&MainMenu::RewardRestart);
  } else if (btn_Name == "exitfinish" || btn_Name == "exitfailed") {
    platform::Time::SetTimeScale(1);
    SetBack("panelMainMenu");
    SetActive(levelFinshed, false);
    LoadScene(1);
  } else if (btn_Name == "speedup") {
    if (speedUpToggle) speedUpToggle->SpeedUp();
    speedUpCounter = speedUpToggle ? speedUpToggle->speedUpCounter : speedUpCounter;
  }
}

void MainMenu::NextLevel() {
  platform::SaveStore& store = platform::SaveStore::Get();
  platform::Time::SetTimeScale(1);
  SetBack("panelGamePlay");
  // No upper bound: after the last level this stores 41, which opens no level.
  store.SetInt(keys::LevelNoOpen, levelnoOpen + 1);
  GameDataManager& data = GameDataManager::Instance();
  data.namber += 1;
  store.SetInt(platform::SaveStore::Key(keys::LevelNoOpen, data.namber), 1);
  SetActive(levelFinshed, false);
  LoadScene(2);
}

void MainMenu::AfterVideo(void (MainMenu::*action)()) {
  services::Constant* bridge = services::Constant::instance;
  if (!bridge) return;
  // The host may answer after this menu is gone (a scene change); then nothing happens.
  platform::Ref<MainMenu> self = this;
  bridge->openVideo([self, action] {
    if (MainMenu* menu = self) (menu->*action)();
  });
}

void MainMenu::RewardNextLevel() {
  platform::SaveStore& store = platform::SaveStore::Get();
  store.SetInt(keys::Coins, store.GetInt(keys::Coins) + 5000);
  NextLevel();
}

void MainMenu::RewardRestart() {
  platform::SaveStore& store = platform::SaveStore::Get();
  store.SetInt(keys::Coins, store.GetInt(keys::Coins) + 10000);
  platform::Time::SetTimeScale(1);
  SetBack("panelGamePlay");
  SetActive(levelFinshed, false);
  LoadScene(2);
}

void MainMenu::LoadScene(int sceneIndex) { StartCoroutine(loadAsync(sceneIndex)); }

platform::Routine MainMenu::loadAsync(int sceneIndex) {
  SetActive(panelLoading, true);
  std::shared_ptr<platform::AsyncOperation> load = platform::SceneManager::LoadSceneAsync(sceneIndex);
  while (load && !load->isDone()) {
    const float progress = platform::Mathf::Clamp01(load->progress());
    if (loadingImage) loadingImage->fillAmount = progress;
    if (loadingText) loadingText->text = platform::NumberFormat::Fixed(progress * 100.0f, 0) + "%";
    co_await platform::NextFrame{};
  }
}

}  // namespace frontend
