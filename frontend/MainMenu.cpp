/*
 * Runs the shared half of the menu controller: setting up a scene's widgets from the save store,
 * pausing, moving to the next level and loading scenes. Start copies the settings out of the
 * store, pushes them into the sliders and, on the first menu visit, has FirstRun write the
 * defaults. A button name enters AllButtonControls, which first offers it to the menu and scheme
 * handlers and then handles the gameplay names itself. The time scale and MobileBackButton's panel
 * name outlive a scene, so the branches that leave a pause or a finished level set them before
 * loading.
 */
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
#include "state/LevelState.h"

namespace frontend {

// The scene refers to members by these strings. "loadAsync" is bound to LoadScene, which hands the
// routine of that name to StartCoroutine, so a button can start a load by index.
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
  // The menu scene's half.
  t.Field("panelMainMenu", &MainMenu::panelMainMenu)
      .Field("panelHangerStoreSelection", &MainMenu::panelHangerStoreSelection)
      .Field("panelsetting", &MainMenu::panelsetting)
      .Field("panelExit", &MainMenu::panelExit)
      .Field("panelWheel", &MainMenu::panelWheel)
      .Field("panelChapterModeSelection", &MainMenu::panelChapterModeSelection)
      .Field("panelModesDetail", &MainMenu::panelModesDetail)
      .Field("panelCrazyMode", &MainMenu::panelCrazyMode)
      .Field("panelDestroyLevels", &MainMenu::panelDestroyLevels)
      .Field("panelRaceLevels", &MainMenu::panelRaceLevels)
      .Field("panelLuggageLevels", &MainMenu::panelLuggageLevels)
      .Field("panelStuntLevels", &MainMenu::panelStuntLevels)
      .Field("panelParkingLevels", &MainMenu::panelParkingLevels)
      .Field("panelCalligraphyLevels", &MainMenu::panelCalligraphyLevels)
      .Field("panelBalloonLevels", &MainMenu::panelBalloonLevels)
      .Field("imageOfFillDestroy", &MainMenu::imageOfFillDestroy)
      .Field("imageOfFillRace", &MainMenu::imageOfFillRace)
      .Field("imageOfFillLuggage", &MainMenu::imageOfFillLuggage)
      .Field("imageOfFillStunt", &MainMenu::imageOfFillStunt)
      .Field("imageOfFillParking", &MainMenu::imageOfFillParking)
      .Field("imageOfFillCalligraphy", &MainMenu::imageOfFillCalligraphy)
      .Field("imageOfFillBalloon", &MainMenu::imageOfFillBalloon)
      .Field("storeCrafts", &MainMenu::storeCrafts)
      .Field("HangerCam", &MainMenu::HangerCam)
      .Field("_OrbitCam", &MainMenu::_OrbitCam)
      .Field("imageturnWheelAmount", &MainMenu::imageturnWheelAmount)
      .Field("_turnwheelAmount", &MainMenu::_turnwheelAmount)
      .Field("fly", &MainMenu::fly)
      .Field("unlock", &MainMenu::unlock)
      .Field("Canvas", &MainMenu::Canvas)
      .Field("cutScenes", &MainMenu::cutScenes)
      .Field("panelProfileDataEntry", &MainMenu::panelProfileDataEntry)
      .Field("_nameInput", &MainMenu::_nameInput)
      .Field("_ageInput", &MainMenu::_ageInput)
      .Field("imageMaleFemaleRadio", &MainMenu::imageMaleFemaleRadio)
      .Field("imagepilotDataEntryForm", &MainMenu::imagepilotDataEntryForm)
      .Field("boyName", &MainMenu::boyName)
      .Field("girlName", &MainMenu::girlName)
      .Field("fillOrPressSkipText", &MainMenu::fillOrPressSkipText)
      .Field("panelprofile", &MainMenu::panelprofile)
      .Field("_showNameText", &MainMenu::_showNameText)
      .Field("_showAgeText", &MainMenu::_showAgeText)
      .Field("_showGenderText", &MainMenu::_showGenderText)
      .Field("imagePilot", &MainMenu::imagePilot)
      .Field("_1234pilot", &MainMenu::_1234pilot)
      .Field("_1234FemalePilot", &MainMenu::_1234FemalePilot)
      .Field("experiencefillbar", &MainMenu::experiencefillbar)
      .Field("expImages", &MainMenu::expImages)
      .Field("tiltControls", &MainMenu::tiltControls)
      .Field("slidingControls", &MainMenu::slidingControls)
      .Field("joyStickControls", &MainMenu::joyStickControls)
      .Field("panelChooseControls", &MainMenu::panelChooseControls)
      .Field("shareUrl", &MainMenu::shareUrl)
      .Method("LevelsButtonControls", &MainMenu::LevelsButtonControls)
      .Method("ProfileInfo", &MainMenu::ProfileInfo)
      .Method("RemoveTextNameAge", &MainMenu::RemoveTextNameAge)
      .Method("SoundControl", &MainMenu::SoundControl)
      .Method("MusicControl", &MainMenu::MusicControl)
      .Method("SensitivityControl", &MainMenu::SensitivityControl)
      .Method("ShowCanvas", &MainMenu::ShowCanvas)
      .Method("Share", &MainMenu::Share)
      .Method("FortuneReward", &MainMenu::FortuneReward)
      .Method("FreeCoins", &MainMenu::FreeCoins);
}

// Both limits are references to the flight input's statics, so building a MainMenu with 30 sets
// both there to 30 degrees; the object itself need not be kept.
MainMenu::MainMenu(float values) {
  maxRollAngle = values;
  maxPitchAngle = values;
}

void MainMenu::UpdateUnlockImg() {
  const platform::SaveStore& store = platform::SaveStore::Get();
  for (std::size_t i = 0; i < imgs.size(); ++i) {
    if (!imgs[i]) continue;
    // The index is joined to the key, so lock 3 reads "LevelNoOpen3"; the key without an index
    // holds a level number and is a different entry.
    const int unlocked = store.GetInt(platform::SaveStore::Key(progress::keys::LevelNoOpen, static_cast<int>(i)));
    imgs[i]->SetActive(progress::LockRules::VideoLockShown(unlocked));
  }
}

// ---------------------------------------------------------------------------------------------
// The gameplay scene's half: start sequence, dispatcher, loading.

namespace {

namespace keys = progress::keys;

// An unset reference is skipped, because one class serves both scenes and the fields of the other
// scene may stay empty.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The name is held in a static of MobileBackButton, so one set just before a load is still there
// in the next scene.
void SetBack(const char* panel) { MobileBackButton::currenpanel = panel; }

}  // namespace

// The scene pointer is null until Start fills it, so earlier calls ask for the active scene.
// Afterwards the answer stays that of the scene the menu started in, even while another one loads.
bool MainMenu::InGameplayScene() const {
  const platform::Scene* active = scene ? scene : &platform::SceneManager::GetActiveScene();
  return active->name() == kGameplayScene;
}

void MainMenu::Awake() {
  const platform::Scene& active = platform::SceneManager::GetActiveScene();
  if (!imageTiltControlSelected) imageTiltControlSelected = active.FindPath("Canvas/ImageTiltControl");
  if (!imageArrowsControlSelected) imageArrowsControlSelected = active.FindPath("Canvas/ImageArrowControl");
  if (!imageJoyStickControlSelected) imageJoyStickControlSelected = active.FindPath("Canvas/ImageJoyStickControl");
  // The wheel initialises while shown; the start sequence hides it again.
  if (active.name() != kGameplayScene) SetActive(panelWheel, true);
}

void MainMenu::Start() {
  platform::SaveStore& store = platform::SaveStore::Get();
  bool allCrafts = true;
  // One craft of the 12 that does not read 1 leaves the fly object as it is; it is hidden only
  // when all are bought.
  for (int k = 1; k <= 12; ++k) allCrafts = allCrafts && store.GetInt(platform::SaveStore::Key(keys::BoughtCraft, k)) == 1;
  if (allCrafts) SetActive(fly, false);
  if (store.GetInt(keys::ChapterLockImage3) == 1 && store.GetInt(keys::ChapterLockImage4) == 1) SetActive(unlock, false);
  // The request below fires at 6 s, before this one sets MenuAdss at 10 s, so it asks for an
  // advertisement only if the flag was already set earlier.
  Invoke(&MainMenu::ONAdsPref, 10.0f);
  store.SetInt(keys::adss_clear, 0);
  store.SetInt(keys::adss_rewardVideo, 0);
  Invoke(&MainMenu::ShowInterstitialAd, 6.0f);
  if (!InGameplayScene()) {
    ShowWheelTurns();
    SetActive(panelWheel, false);
  }
  platform::Device::SetScreenSleepAllowed(false);
  speedUpCounter = 0;
  // These two are references to SpeedUpToggle's own flags, so the speed-up mode is off there too
  // after each start.
  singleSpeed = false;
  doubleSpeed = false;
  storyMode = crazyMode = freeFlightMode = coinsGrabMode = false;

  // The copies are read before any slider is set, since the slider handlers write to the store.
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
  // The music keeps its own volume and ignores the master one, so it plays on when PauseGame sets
  // the master volume to 0.
  if (musicplaySource) musicplaySource->ignoreListenerVolume = true;

  platform::AudioListener::volume = store.GetFloat(keys::sound);
  HideSchemeMarks();
  if (_coins_Text) _coins_Text->text = std::to_string(store.GetInt(keys::Coins));
  SetSlider(soundBarcontrols, store.GetFloat(keys::sound));
  SetSlider(musicBarControls, store.GetFloat(keys::music));
  SetSlider(sensitivityControls, store.GetFloat(keys::control));
  // SliderValue falls back to the stored sound when there is no slider, so the master volume gets
  // a value in both cases.
  platform::AudioListener::volume = SliderValue(soundBarcontrols);
  // The first start is the menu's: a level opened straight from the command line leaves it for the
  // menu's first visit.
  if (!InGameplayScene() && store.GetInt(keys::start) == 0) FirstRun();
  UpdateUnlockImg();
}

void MainMenu::FirstRun() {
  platform::SaveStore& store = platform::SaveStore::Get();
  // The sliders were set from the empty store; they show the defaults (their handlers store the
  // same values again), and the first visit is not silent: the master volume follows the sound
  // slider.
  SetSlider(soundBarcontrols, 0.1f);
  SetSlider(musicBarControls, 0.15f);
  SetSlider(sensitivityControls, 0.2f);
  SetActive(panelProfileDataEntry, true);
  SetBack("panelProfileDataEntry");
  if (imagepilotDataEntryForm && !_1234pilot.empty()) imagepilotDataEntryForm->sprite = _1234pilot[0];
  if (musicplaySource) musicplaySource->volume = 0.15f;
  // Each default goes to the store and to its copy, because the copies were read before this call
  // and later calls such as PauseGame push them back into the sliders.
  store.SetFloat(keys::music, 0.15f);
  musicValue = 0.15f;
  store.SetFloat(keys::control, 0.2f);
  controlValue = 0.2f;
  store.SetFloat(keys::sound, 0.1f);
  soundValue = 0.1f;
  // Scheme 2 is the joystick one, as MarkScheme counts them.
  store.SetInt(keys::ChooseControls, 2);
  controlsNo = 2;
  // With start at 1 the next menu visit skips all of this, so the player's later settings are not
  // overwritten.
  store.SetInt(keys::start, 1);
  if (soundBarcontrols) platform::AudioListener::volume = SliderValue(soundBarcontrols);
}

void MainMenu::ShowWheelTurns() {
  const int turns = platform::SaveStore::Get().GetInt(keys::fortunewheel);
  SetActive(imageturnWheelAmount, turns > 0);
  if (_turnwheelAmount) _turnwheelAmount->text = std::to_string(turns);
}

void MainMenu::ONAdsPref() { platform::SaveStore::Get().SetInt(keys::MenuAdss, 1); }

void MainMenu::ShowInterstitialAd() {
  platform::SaveStore& store = platform::SaveStore::Get();
  if (!InGameplayScene() && store.GetInt(keys::MenuAdss) != 0) store.SetInt(keys::adss_clear, 1);
}

void MainMenu::Update() {
  if (!InGameplayScene()) SetActive(panelShowDollarsExp, true);
  // Read from the store each frame, so coins credited elsewhere, such as by a video reward, appear
  // without a call to this menu.
  if (_coins_Text) _coins_Text->text = std::to_string(platform::SaveStore::Get().GetInt(keys::Coins));
}

float MainMenu::SliderValue(const platform::Ref<platform::Slider>& slider) const {
  // The fallback is the stored sound whatever slider is passed, so this suits the sound slider
  // only.
  return slider ? slider->value() : platform::SaveStore::Get().GetFloat(keys::sound);
}

void MainMenu::SetSlider(const platform::Ref<platform::Slider>& slider, float value) {
  // Setting a slider runs its handlers, which store and apply the value.
  if (slider) slider->SetValue(value);
}

void MainMenu::MarkScheme(int scheme) {
  // An unknown scheme leaves the marks as they are instead of hiding all three.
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

void MainMenu::ApplyProgressLocks() {
  const platform::Scene& active = platform::SceneManager::GetActiveScene();
  if (platform::GameObject* locks = active.FindFirst(
          [](platform::GameObject& g) { return g.GetComponent<progress::ProgressOfGame>() != nullptr; })) {
    locks->GetComponent<progress::ProgressOfGame>()->LevelsLockUnlock();
  }
}

void MainMenu::PlayClick() {
  if (buttonplayeSource && buttonClickSound) buttonplayeSource->PlayOneShot(buttonClickSound, SliderValue(soundBarcontrols));
}

void MainMenu::AllButtonControls(const std::string& btn_Name) {
  PlayClick();
  if (!InGameplayScene()) {
    // In the menu the locks are worked out again at each press, so a panel opened by this button
    // can show the current progress.
    ApplyProgressLocks();
    SetSlider(sensitivityControls, controlValue);
    SetSlider(musicBarControls, musicValue);
  }

  // The menu and scheme handlers are asked in this order and a name that either accepts goes no
  // further, so a name handled below must not be one of theirs.
  if (MenuSceneButton(btn_Name) || SchemeButton(btn_Name)) return;

  if (btn_Name == "pause") {
    PauseGame();
  } else if (btn_Name == "resume") {
    // PauseGame stopped the time and muted the master volume; both are undone here, and the HUD it
    // hid comes back.
    currentState = MainMenuState::PlayScreen;
    SetBack("panelGamePlay");
    platform::Time::SetTimeScale(1);
    SetActive(_hudManager, true);
    SetActive(panelPause, false);
    HideSchemeMarks();
    platform::AudioListener::volume = SliderValue(soundBarcontrols);
  } else if (btn_Name == "restart") {
    // Unlike resume, this leaves the master volume at 0 until Start in the loaded scene sets it
    // from the store.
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
    // The level changes only from the callback, so a video that is not watched leaves the
    // level-end panel up.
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
    // The toggle owns the count; this copy only follows it and stays unchanged when there is no
    // toggle.
    speedUpCounter = speedUpToggle ? speedUpToggle->speedUpCounter : speedUpCounter;
  }
}

bool MainMenu::PauseGame(bool advert) {
  if (state::LevelState::LevelOver()) return false;  // no pause over a crash or an ended level
  platform::SaveStore& store = platform::SaveStore::Get();
  SetBack("panelPause");
  currentState = MainMenuState::PauseScreen;
  SetSlider(sensitivityControls, controlValue);
  SetSlider(musicBarControls, musicValue);
  SetSlider(soundBarcontrols, store.GetFloat(keys::sound));
  SetSlider(musicBarControls, store.GetFloat(keys::music));
  SetSlider(sensitivityControls, store.GetFloat(keys::control));
  if (advert) store.SetInt(keys::adss_clear, 1);
  SetActive(_hudManager, false);
  SetActive(panelPause, true);
  MarkScheme(controlsNo);
  // Muted after the sliders are set, because the sound slider's handler applies its value and
  // would bring the sound back.
  platform::AudioListener::volume = 0;
  // A scale of 0 holds the level until resume, restart or leave sets it to 1.
  platform::Time::SetTimeScale(0);
  return true;
}

// The level number counts from the copy read in Start, which is not changed here: with 4 in
// levelnoOpen the store gets 5, and the loaded scene reads 5 in its own Start.
void MainMenu::NextLevel() {
  platform::SaveStore& store = platform::SaveStore::Get();
  platform::Time::SetTimeScale(1);
  SetBack("panelGamePlay");
  // No upper bound: after the last level this stores 41, which opens no level.
  store.SetInt(keys::LevelNoOpen, levelnoOpen + 1);
  GameDataManager& data = GameDataManager::Instance();
  // The counter starts at -1, so the first call makes it 0 and stores 1 under index 0, the entry
  // UpdateUnlockImg reads for imgs[0]. It moves on by one with each call, whatever level is stored
  // above.
  data.namber += 1;
  store.SetInt(platform::SaveStore::Key(keys::LevelNoOpen, data.namber), 1);
  SetActive(levelFinshed, false);
  LoadScene(2);
}

void MainMenu::AfterVideo(void (MainMenu::*action)()) {
  services::Constant* bridge = services::Constant::instance;
  // Without a bridge no video can be shown, so neither the reward nor the level change happens.
  if (!bridge) return;
  // The host may answer after this menu is gone (a scene change); then nothing happens.
  platform::Ref<MainMenu> self = this;
  bridge->openVideo([self, action] {
    if (MainMenu* menu = self) (menu->*action)();
  });
}

void MainMenu::FortuneReward() {
  services::Constant* bridge = services::Constant::instance;
  if (!bridge) return;
  // The turn is the player's even if the menu is gone by the time the host answers.
  bridge->openVideo([] {
    // The count is read when the answer comes, not when the video is asked for, so turns used or
    // won in between are kept.
    platform::SaveStore& store = platform::SaveStore::Get();
    store.SetInt(keys::fortunewheel, store.GetInt(keys::fortunewheel) + 1);
  });
}

// Only raises a request; Start sets it back to 0.
void MainMenu::FreeCoins() { platform::SaveStore::Get().SetInt(keys::adss_rewardVideo, 1); }

void MainMenu::RewardNextLevel() {
  platform::SaveStore& store = platform::SaveStore::Get();
  // The coins are stored before the load begins, so the next scene's Start already reads the new
  // sum: 1200 becomes 6200.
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
  // A null operation ends the loop at once. Otherwise the routine gives up control each frame
  // until the load is done, so the last percentage shown can be below 100.
  while (load && !load->isDone()) {
    // A progress of 0.5 fills half the image and reads "50%"; the clamp keeps the fill within 0 to
    // 1 and the label at 100% at most.
    const float progress = platform::Mathf::Clamp01(load->progress());
    if (loadingImage) loadingImage->fillAmount = progress;
    if (loadingText) loadingText->text = platform::NumberFormat::Fixed(progress * 100.0f, 0) + "%";
    co_await platform::NextFrame{};
  }
}

}  // namespace frontend
