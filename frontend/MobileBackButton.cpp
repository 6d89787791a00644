/*
 * Turns the escape key into one step back from the panel named in currenpanel. Update passes the
 * press to BackPressed, which offers the name to MenuPanelBack first and tries the gameplay panels
 * only if that finds no entry. An entry switches panels and usually stores the name for the next
 * press, so presses form a chain. The name is static and shared with the menu's buttons, which set
 * it through panels::SetBack; a panel that opens without setting it leaves the key acting on the
 * earlier name.
 */
#include "frontend/MobileBackButton.h"

#include "frontend/MainMenu.h"
#include "frontend/MainMenuState.h"
#include "state/LevelState.h"
#include "frontend/PanelHelpers.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"
#include "services/GameServicesScreens.h"

namespace frontend {

namespace keys = progress::keys;

namespace {

// The position is the scheme number that MarkScheme takes: 0 tilt, 1 arrows, 2 joystick.
constexpr const char* kSchemeMarks[] = {"Canvas/ImageTiltControl", "Canvas/ImageArrowControl",
                                        "Canvas/ImageJoyStickControl"};

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Looked up in the active scene on each call, so no reference can outlive a scene change. The
// callers check for null.
platform::GameObject* SchemeMark(int index) {
  return platform::SceneManager::GetActiveScene().FindPath(kSchemeMarks[index]);
}

}  // namespace

REGISTER_COMPONENT(MobileBackButton) {
  t.Field("panelPause", &MobileBackButton::panelPause)
      .Field("panelRecomendation", &MobileBackButton::panelRecomendation)
      .Field("panelRaceFinish", &MobileBackButton::panelRaceFinish)
      .Field("mainMenu", &MobileBackButton::mainMenu)
      .Field("panelDailyReward", &MobileBackButton::panelDailyReward)
      .Method("BackPressed", &MobileBackButton::BackPressed)
      .Method("SetPanel", &MobileBackButton::SetPanel);
}

// currenpanel survives scene loads, so the gameplay scene must replace the name the menu left
// behind. "panelAcceptInstruction" has no entry, which is what keeps the key idle during the
// briefing. In other scenes the name is reset only once the stored start value is 2; until then it
// stays as it was.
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
  // A copy, because the entries assign currenpanel while the name is still in use.
  const std::string panel = *currenpanel;
  if (MenuPanelBack(panel)) return;
  if (panel == "panelPause") {
    platform::Time::SetTimeScale(1);
    // Pausing sets the master volume to 0 without remembering the old one, so it is taken from the
    // store again.
    platform::AudioListener::volume = platform::SaveStore::Get().GetFloat(keys::sound);
    SetActive(panelPause, false);
    MainMenu::currentState = MainMenuState::PlayScreen;
    HideSchemeMarks();
    currenpanel = "panelGamePlay";
  } else if (panel == "panelGamePlay") {
    if (state::LevelState::LevelOver()) return;  // no pause over a crash or an ended level
    SetActive(panelPause, true);
    currenpanel = "panelPause";
    MainMenu::currentState = MainMenuState::PauseScreen;
    // A stored value outside 0 to 2 leaves the marks as they are.
    MarkScheme(platform::SaveStore::Get().GetInt(keys::ChooseControls));
    // MainMenu::Away takes a time scale above 0 as one sign of a level in flight, so losing the
    // focus now does not pause a second time.
    platform::Time::SetTimeScale(0);
    platform::AudioListener::volume = 0;
  } else if (panel == "panelRecomendation") {
    SetActive(panelRecomendation, false);
    // The race result may lie beneath, so closing takes two presses: the first hides the
    // recommendation, the second hides panelRaceFinish.
    currenpanel = "panelGameFinished";
  } else if (panel == "panelGameFinished") {
    SetActive(panelRaceFinish, false);
  }
}

bool MobileBackButton::MenuPanelBack(const std::string& panel) {
  MainMenu* menu = mainMenu;
  // Without a menu, as in the gameplay scene, the name goes on to the gameplay entries of
  // BackPressed.
  if (!menu) return false;
  using panels::Hide;
  using panels::Show;
  // Shows the main panel and sets the key's name and the state with it. The entry hides its own
  // panel first.
  auto toMain = [&] {
    Show(menu->panelMainMenu);
    currenpanel = "panelMainMenu";
    MainMenu::currentState = MainMenuState::MainMenuScreen;
  };
  // An index past the end gives an empty reference, which Hide ignores.
  auto detail = [&](std::size_t i) {
    return i < menu->panelModesDetail.size() ? menu->panelModesDetail[i] : platform::Ref<platform::GameObject>();
  };
  // Runs parallel to kCategoryPanels: the same index must mean the same category in both, so add
  // or move entries in pairs.
  const platform::Ref<platform::GameObject> MainMenu::*categories[] = {
      &MainMenu::panelDestroyLevels, &MainMenu::panelRaceLevels,        &MainMenu::panelLuggageLevels,
      &MainMenu::panelStuntLevels,   &MainMenu::panelParkingLevels,     &MainMenu::panelCalligraphyLevels,
      &MainMenu::panelBalloonLevels};
  static constexpr const char* kCategoryPanels[] = {"panelDestroy", "panelRace",        "panelRescue", "panelStunt",
                                                    "panelParking", "panelCalligraphy", "panelBalloon"};

  // The key asks before leaving and does not quit: the first press opens the exit panel, the next
  // one closes it again.
  if (panel == "panelMainMenu") {
    currenpanel = "panelExit";
    MainMenu::currentState = MainMenuState::ExitScreen;
    Hide(menu->panelMainMenu);
    Show(menu->panelExit);
  } else if (panel == "panelExit") {
    Hide(menu->panelExit);
    toMain();
  } else if (panel == "panelHanger") {
    Hide(menu->panelHangerStoreSelection);
    menu->HangarView(false);
    toMain();
  } else if (panel == "panelModes") {
    Hide(menu->panelChapterModeSelection);
    Show(menu->panelHangerStoreSelection);
    Show(menu->storeCrafts);
    menu->HangarView(true);
    currenpanel = "panelHanger";
    MainMenu::currentState = MainMenuState::StoreSelectionScreen;
  } else if (panel == "panelStoryMode") {
    Hide(detail(0));
    Show(menu->panelChapterModeSelection);
    currenpanel = "panelModes";
    MainMenu::currentState = MainMenuState::ModeSelection;
  } else if (panel == "panelCrazyMode") {
    Hide(menu->panelCrazyMode);
    Show(menu->panelChapterModeSelection);
    currenpanel = "panelModes";
  } else if (panel == "panelSettings") {
    Hide(menu->panelsetting);
    menu->HideSchemeMarks();
    toMain();
  } else if (panel == "panelWheelSpin") {
    Hide(menu->panelWheel);
    toMain();
  } else if (panel == "panelDailyReward") {
    // Unlike toMain, this does not show the main panel; it only hides the reward and resets the
    // name and the state.
    Hide(panelDailyReward);
    currenpanel = "panelMainMenu";
    MainMenu::currentState = MainMenuState::MainMenuScreen;
  } else if (panel == "panelShowProfile") {
    // Closes every menu panel that could be up, not just the profile, so the main menu ends up
    // alone on the screen.
    Hide(menu->panelChapterModeSelection);
    for (std::size_t i = 0; i < menu->panelModesDetail.size(); ++i) Hide(detail(i));
    Hide(menu->panelCrazyMode);
    for (auto category : categories) Hide(menu->*category);
    Hide(menu->panelHangerStoreSelection);
    Hide(menu->panelsetting);
    Hide(menu->panelprofile);
    Hide(menu->panelWheel);
    menu->HangarView(false);
    toMain();
  } else if (panel == services::GameServicesScreens::kAchievementsPanel ||
             panel == services::GameServicesScreens::kLeaderboardPanel) {
    const platform::Scene& active = platform::SceneManager::GetActiveScene();
    // This component holds no reference to the screens, so the first object carrying them is
    // searched for. If there is none, the name and the state are still reset.
    if (platform::GameObject* holder = active.FindFirst(
            [](platform::GameObject& g) { return g.GetComponent<services::GameServicesScreens>() != nullptr; })) {
      holder->GetComponent<services::GameServicesScreens>()->Close();
    }
    currenpanel = "panelMainMenu";
    MainMenu::currentState = MainMenuState::MainMenuScreen;
  } else if (panel == "panelProfileDataEntry") {
    Hide(menu->panelProfileDataEntry);
    // Start looks for this 2 and from then on opens the menu scene on the main panel.
    platform::SaveStore::Get().SetInt(keys::start, 2);
    currenpanel = "panelMainMenu";
    MainMenu::currentState = MainMenuState::MainMenuScreen;
  } else {
    // For "panelRescue" the match is at index 2, so panelLuggageLevels is hidden and the
    // crazy-mode panel returns.
    for (std::size_t i = 0; i < std::size(kCategoryPanels); ++i) {
      if (panel != kCategoryPanels[i]) continue;
      Hide(menu->*categories[i]);
      Show(menu->panelCrazyMode);
      currenpanel = "panelCrazyMode";
      return true;
    }
    return false;
  }
  return true;
}

void MobileBackButton::MarkScheme(int scheme) {
  // An unknown scheme changes nothing; it does not clear the marks.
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
