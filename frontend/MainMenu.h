#pragma once
// The controller of the user interface in the menu and gameplay scenes. Every button reports to
// AllButtonControls by name; scene changes go through loadAsync with the loading panel.
//
// Menu scene: the main panel and its sub-panels (hangar, mode selection, the story, crazy-mode
// and category panels, settings, exit confirmation, wheel, profile entry and profile), the level
// buttons (LevelsButtonControls), the profile buttons (ProfileInfo) and the settings sliders. The
// halves live in MainMenu.cpp (start, gameplay buttons, loading), MainMenuScene.cpp (menu
// buttons), MainMenuLevels.cpp, MainMenuProfile.cpp and MainMenuSettings.cpp.
//
// Gameplay scene: on the object that plays the music (its own AudioSource). Set in the scene: the
// pause panel, the level-end panel `levelFinshed`, the loading panel with its fill image and
// percentage label, the on-screen controls, the HUD, the coin label, the three settings sliders,
// the speed-up button's SpeedUpToggle and the click sound. The control-scheme marks are found at
// "Canvas/ImageTiltControl", "Canvas/ImageArrowControl" and "Canvas/ImageJoyStickControl"; the
// click sounds play through the source of the object tagged "MainCamera".
#include <string>
#include <vector>

#include "flight/AeroplaneUserControl4Axis.h"
#include "flight/SpeedUpToggle.h"
#include "frontend/MainMenuState.h"
#include "state/FrontendState.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Routine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace platform {
class Scene;
}

namespace frontend {

class MainMenu : public platform::Component {
  COMPONENT(MainMenu)
 public:
  MainMenu() = default;
  // The sensitivity setting: sets both steering limits to values (degrees).
  explicit MainMenu(float values);

  // The flight input's steering limits, in degrees (the same storage as the flight input's).
  static inline float& maxRollAngle = flight::AeroplaneUserControl4Axis::maxRollAngle;
  static inline float& maxPitchAngle = flight::AeroplaneUserControl4Axis::maxPitchAngle;

  // Video locks of the 30 lockable level buttons: 0..8 story levels 2..10, then three per
  // category (levels 2..4 of destroy, race, rescue, stunt, parking, calligraphy, balloon).
  std::vector<platform::Ref<platform::GameObject>> imgs;

  // Shows each video lock unless "LevelNoOpen" + its index reads 1.
  void UpdateUnlockImg();

  // Which screen is up, and the speed-up mode (the speed-up button's own flags); kept across
  // scene loads.
  static inline MainMenuState& currentState = state::FrontendState::currentState;
  static inline bool& singleSpeed = flight::SpeedUpToggle::singleSpeed;
  static inline bool& doubleSpeed = flight::SpeedUpToggle::doubleSpeed;

  // Panels and widgets of the gameplay scene.
  platform::Ref<platform::GameObject> panelPause;
  platform::Ref<platform::GameObject> levelFinshed;
  platform::Ref<platform::GameObject> panelLoading;
  platform::Ref<platform::Image> loadingImage;
  platform::Ref<platform::Text> loadingText;
  platform::Ref<platform::GameObject> panelShowDollarsExp;
  platform::Ref<platform::GameObject> controlsOfCraft;
  platform::Ref<platform::GameObject> _hudManager;
  platform::Ref<platform::Text> _coins_Text;
  platform::Ref<flight::SpeedUpToggle> speedUpToggle;
  platform::Ref<platform::Slider> soundBarcontrols, musicBarControls, sensitivityControls;
  platform::Ref<platform::GameObject> imageTiltControlSelected, imageArrowsControlSelected, imageJoyStickControlSelected;
  platform::Ref<platform::AudioSource> buttonplayeSource;  // the main camera's, for clicks
  platform::Ref<platform::AudioSource> musicplaySource;    // the own one, for music
  platform::AudioClipHandle buttonClickSound;

  // Panels and widgets of the menu scene.
  using Objects = std::vector<platform::Ref<platform::GameObject>>;
  platform::Ref<platform::GameObject> panelMainMenu, panelHangerStoreSelection, panelsetting, panelExit, panelWheel;
  platform::Ref<platform::GameObject> panelChapterModeSelection;  // mode selection
  Objects panelModesDetail;  // [0] story levels, [1] crazy-mode categories, [2] free flight, [3] coins grab
  platform::Ref<platform::GameObject> panelCrazyMode;
  platform::Ref<platform::GameObject> panelDestroyLevels, panelRaceLevels, panelLuggageLevels, panelStuntLevels,
      panelParkingLevels, panelCalligraphyLevels, panelBalloonLevels;
  platform::Ref<platform::Image> imageOfFillDestroy, imageOfFillRace, imageOfFillLuggage, imageOfFillStunt,
      imageOfFillParking, imageOfFillCalligraphy, imageOfFillBalloon;
  platform::Ref<platform::GameObject> storeCrafts;  // the craft display
  platform::Ref<platform::GameObject> HangerCam;
  platform::Ref<platform::Camera> _OrbitCam;
  platform::Ref<platform::GameObject> imageturnWheelAmount;  // the wheel-turn badge
  platform::Ref<platform::Text> _turnwheelAmount;
  platform::Ref<platform::GameObject> fly;     // hidden once every craft is owned
  platform::Ref<platform::GameObject> unlock;  // hidden once both extra modes are unlocked by video
  platform::Ref<platform::GameObject> Canvas;
  Objects cutScenes;  // the two cut-scene objects the level buttons switch off

  // Profile entry and profile panel.
  platform::Ref<platform::GameObject> panelProfileDataEntry;
  platform::Ref<platform::InputField> _nameInput, _ageInput;
  Objects imageMaleFemaleRadio;  // [0] male, [1] female
  platform::Ref<platform::Image> imagepilotDataEntryForm;
  platform::Ref<platform::GameObject> boyName, girlName, fillOrPressSkipText;
  platform::Ref<platform::GameObject> panelprofile;
  platform::Ref<platform::Text> _showNameText, _showAgeText, _showGenderText;
  platform::Ref<platform::Image> imagePilot;
  std::vector<platform::SpriteHandle> _1234pilot, _1234FemalePilot;  // by portrait stage 0..3
  platform::Ref<platform::Image> experiencefillbar;
  Objects expImages;  // insignia, index = insignia number - 1
  bool openClose = false;

  // Settings: the steering groups and the choose-controls panel of the gameplay scene.
  platform::Ref<platform::GameObject> tiltControls, slidingControls, joyStickControls, panelChooseControls;

  // The store page the share button offers.
  std::string shareUrl = "https://play.google.com/store/apps/details?id=com.contrail.flight";

  // In-memory copies, loaded at start.
  int levelnoOpen = 0;
  int controlsNo = 0;
  float soundValue = 0, musicValue = 0, controlValue = 0;
  int speedUpCounter = 0;
  bool storyMode = false, crazyMode = false, freeFlightMode = false, coinsGrabMode = false;
  platform::Scene* scene = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  // Losing the focus (unless "playUnfocused" is set) or going to the background silences every
  // sound and pauses a level in flight, so coming back finds the pause panel.
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

  // The button dispatcher; a name without a case does nothing after the click sound.
  void AllButtonControls(const std::string& btn_Name);
  // A level button: starts level_No, or asks for a video while its video lock is shown.
  void LevelsButtonControls(int level_No);
  // The profile buttons: "male", "female", "save", "skip", "close", "imageemojy".
  void ProfileInfo(const std::string& info);
  void RemoveTextNameAge();
  // Value-change handlers of the sound, music and sensitivity sliders.
  void SoundControl();
  void MusicControl();
  void SensitivityControl();
  // Shows the canvas and tells the host the menu is up.
  void ShowCanvas();
  // Opens the share page of the game's store entry.
  void Share();
  // The hangar camera: the orbit camera in the upper right of the screen, or full screen.
  void HangarView(bool on);
  void HideSchemeMarks();
  // A rewarded video that, when watched, gives one more wheel turn.
  void FortuneReward();
  // Asks the advertising layer for a rewarded video; the program credits nothing for it.
  void FreeCoins();
  // Refreshes the wheel-turn badge from "fortunewheel".
  void ShowWheelTurns();
  // Loads a scene by build index while the loading panel shows the progress.
  platform::Routine loadAsync(int sceneIndex);
  // Timed advertisement requests of the start sequence: the menu may ask for interstitials from
  // 10 s after a start, and a menu visit asks for one 6 s after its start.
  void ONAdsPref();
  void ShowInterstitialAd();

  static constexpr const char* kGameplayScene = "SceneGamePlayLevels";

 private:
  bool InGameplayScene() const;
  void LoadScene(int sceneIndex);
  void MarkScheme(int scheme);
  void PlayClick();
  // ProgressOfGame.LevelsLockUnlock of the scene, if it has one.
  void ApplyProgressLocks();
  void FirstRun();
  // The menu scene's buttons; false for a name that is not one of them.
  bool MenuSceneButton(const std::string& name);
  // The control-scheme buttons of the settings, pause and choose-controls panels.
  bool SchemeButton(const std::string& name);
  void ShowSteeringGroup(int scheme);
  void UnlockLevelButton(int index);
  void SetSlider(const platform::Ref<platform::Slider>& slider, float value);
  float SliderValue(const platform::Ref<platform::Slider>& slider) const;
  void NextLevel();
  // The pause of the pause button, without its click; false when nothing can be paused. A pause
  // the player did not ask for (the game was left) requests no advertisement.
  bool PauseGame(bool advert = true);
  void Away(bool& reason, bool away);
  bool unfocused_ = false, inBackground_ = false;
  // Runs action when a rewarded video has been watched; nothing otherwise.
  void AfterVideo(void (MainMenu::*action)());
  void RewardNextLevel();
  void RewardRestart();
};

}  // namespace frontend
