#pragma once
// The controller of the user interface in the menu and gameplay scenes. Every button reports to
// AllButtonControls by name; scene changes go through loadAsync with the loading panel.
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
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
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

  // The button dispatcher; a name without a case does nothing after the click sound.
  void AllButtonControls(const std::string& btn_Name);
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
  void HideSchemeMarks();
  void SetSlider(const platform::Ref<platform::Slider>& slider, float value);
  float SliderValue(const platform::Ref<platform::Slider>& slider) const;
  void NextLevel();
  // Runs action when a rewarded video has been watched; nothing otherwise.
  void AfterVideo(void (MainMenu::*action)());
  void RewardNextLevel();
  void RewardRestart();
};

}  // namespace frontend
