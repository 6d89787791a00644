// The menu scene's buttons of MainMenu::AllButtonControls: the panel graph of the main menu.
#include "frontend/MainMenu.h"
#include "frontend/PanelHelpers.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/rewards/FortuneWheel.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"
#include "services/Constant.h"

namespace frontend {

namespace keys = progress::keys;
using panels::Hide;
using panels::SetBack;
using panels::Show;

namespace {

// The seven crazy-mode categories: button names, back-key names and their panels and fills.
struct Category {
  const char* open;
  const char* back;
  // Handed to panels::SetBack when the category opens, so it must equal an entry of
  // kCategoryPanels in MobileBackButton.cpp. With a name that matches nothing there, the back key
  // does nothing on that category.
  const char* backKeyPanel;
  // A pointer to member lets one constant table serve whichever menu runs the handler; it is
  // resolved there as this->*category.panel.
  platform::Ref<platform::GameObject> MainMenu::*panel;
};
// The names within a row need not resemble each other: "luggagelevel" opens panelLuggageLevels,
// yet its back-key name is "panelRescue".
constexpr Category kCategories[] = {
    {"destroylevel", "backtocrazyfromdestroy", "panelDestroy", &MainMenu::panelDestroyLevels},
    {"racelevel", "backtocrazyfromrace", "panelRace", &MainMenu::panelRaceLevels},
    {"luggagelevel", "backtocrazyfromluggage", "panelRescue", &MainMenu::panelLuggageLevels},
    {"stuntlevel", "backtocrazyfromstunt", "panelStunt", &MainMenu::panelStuntLevels},
    {"parkinglevel", "backtocrazyfromparking", "panelParking", &MainMenu::panelParkingLevels},
    {"calligraphylevel", "backtocrazyfromcalligraphy", "panelCalligraphy", &MainMenu::panelCalligraphyLevels},
    {"balloonlevel", "backtocrazyfromballoon", "panelBalloon", &MainMenu::panelBalloonLevels},
};

// The callers fix the order of the list: 0 story, 1 crazy, 2 free flight, 3 coins grab. A list too
// short for the index gives null, which SetDetail skips.
platform::GameObject* Detail(const MainMenu& menu, std::size_t index) {
  return index < menu.panelModesDetail.size() ? menu.panelModesDetail[index].get() : nullptr;
}

void SetDetail(const MainMenu& menu, std::size_t index, bool shown) {
  if (platform::GameObject* panel = Detail(menu, index)) panel->SetActive(shown);
}

// Passes the value on unclamped; an image that is not set is skipped.
void Fill(const platform::Ref<platform::Image>& image, float value) {
  if (image) image->fillAmount = value;
}

}  // namespace

// Switches the orbit camera's rectangle and HangerCam together, each only if it is set. Off
// restores the full rectangle 0, 0, 1, 1. The back key calls this too, so every way out of the
// hangar has to pass through it or the camera keeps the reduced rectangle.
void MainMenu::HangarView(bool on) {
  if (_OrbitCam) _OrbitCam->SetRect(on ? platform::Rect{0.19f, 0.4f, 1, 1} : platform::Rect{0, 0, 1, 1});
  panels::SetActive(HangerCam, on);
}

void MainMenu::ShowCanvas() {
  Show(Canvas);
  if (services::Constant* bridge = services::Constant::instance) bridge->changeState(1);
}

void MainMenu::Share() { platform::Device::OpenURL(shareUrl); }

// Handles one button by name and returns true, or returns false for a name that has no entry here.
// The visible panels, currentState and the back-key name are separate pieces of state that nothing
// ties together, so a branch that changes screens has to set whichever of them differ on the new
// screen.
bool MainMenu::MenuSceneButton(const std::string& name) {
  platform::SaveStore& store = platform::SaveStore::Get();
  if (name == "play" || name == "hanger") {
    currentState = MainMenuState::StoreSelectionScreen;
    // Moves the step from 0 to 1 only, so a later value is not set back when the player opens the
    // hangar again.
    if (store.GetInt(keys::tutorial1) == 0) store.SetInt(keys::tutorial1, 1);
    Hide(panelMainMenu);
    Show(storeCrafts);
    Show(panelHangerStoreSelection);
    HangarView(true);
    // With this name the next back key runs the "panelHanger" entry of
    // MobileBackButton::MenuPanelBack, which undoes this branch: it hides the store panel, ends
    // the hangar view and shows the main menu.
    SetBack("panelHanger");
  } else if (name == "storebacktomain") {
    currentState = MainMenuState::ModeSelection;
    SetBack("panelMainMenu");
    Hide(panelHangerStoreSelection);
    Show(panelMainMenu);
    HangarView(false);
  } else if (name == "settings") {
    currentState = MainMenuState::SettingsScreen;
    SetBack("panelSettings");
    Hide(panelMainMenu);
    Show(panelsetting);
    MarkScheme(controlsNo);
    // The sliders are filled from the store each time the panel opens, so they start from the
    // saved values.
    SetSlider(soundBarcontrols, store.GetFloat(keys::sound));
    SetSlider(musicBarControls, store.GetFloat(keys::music));
    SetSlider(sensitivityControls, store.GetFloat(keys::control));
  } else if (name == "backtomain") {
    SetBack("panelMainMenu");
    currentState = MainMenuState::MainMenuScreen;
    Hide(panelsetting);
    Show(panelMainMenu);
    HideSchemeMarks();
  } else if (name == "resetcontrols") {
    // Each default appears twice, once for the slider and once for the value field: music 0.3,
    // sound 0.8, sensitivity 0.5. Change both together, or the slider and the field disagree. This
    // branch itself writes nothing to the store.
    SetSlider(musicBarControls, 0.3f);
    SetSlider(soundBarcontrols, 0.8f);
    SetSlider(sensitivityControls, 0.5f);
    musicValue = 0.3f;
    soundValue = 0.8f;
    controlValue = 0.5f;
  } else if (name == "exit") {
    currentState = MainMenuState::ExitScreen;
    Hide(panelMainMenu);
    Show(panelExit);
  } else if (name == "yes") {
    platform::Device::Quit();
  } else if (name == "no") {
    currentState = MainMenuState::MainMenuScreen;
    SetBack("panelMainMenu");
    Hide(panelExit);
    Show(panelMainMenu);
  } else if (name == "wheel") {
    Hide(panelMainMenu);
    Show(panelWheel);
    SetBack("panelWheelSpin");
    if (services::Constant* bridge = services::Constant::instance) bridge->changeState(8);
  } else if (name == "closewheel") {
    ShowWheelTurns();
    // Read from the store again, so that a total changed while the wheel was up shows on the main
    // panel.
    if (_coins_Text) _coins_Text->text = std::to_string(store.GetInt(keys::Coins));
    Hide(panelWheel);
    Show(panelMainMenu);
    // Back on the main panel: the back key must not act as if the wheel were still up.
    SetBack("panelMainMenu");
  } else if (name == "videowheelchance") {
    platform::FortuneWheel::freeTurnAvailable = true;
    store.SetInt(keys::fortunewheel, store.GetInt(keys::fortunewheel) + 1);
  } else if (name == "storymode") {
    SetBack("panelStoryMode");
    Hide(panelChapterModeSelection);
    SetDetail(*this, 0, true);
    if (store.GetInt(keys::tutorial3) != 1) store.SetInt(keys::tutorial3, 1);
    // The mode flags exclude one another: each mode's branch raises its own and clears the other
    // three, so the mode chosen before does not linger.
    storyMode = true;
    crazyMode = freeFlightMode = coinsGrabMode = false;
    // The dispatcher's preamble has applied the level locks already outside the gameplay scene;
    // the story panel applies them once more as it opens.
    if (!InGameplayScene()) ApplyProgressLocks();
    UpdateUnlockImg();
  } else if (name == "crazymode") {
    SetBack("panelCrazyMode");
    Hide(panelChapterModeSelection);
    SetDetail(*this, 1, true);
    crazyMode = true;
    storyMode = freeFlightMode = coinsGrabMode = false;
    // The stored count is turned into quarters of the bar: 3 gives 0.75, and 4 gives 1.0, a full
    // bar. The luggage bar reads its count from waterrescuecompletion.
    Fill(imageOfFillDestroy, store.GetInt(keys::destroycompletion) * 0.25f);
    Fill(imageOfFillRace, store.GetInt(keys::racecompletion) * 0.25f);
    Fill(imageOfFillLuggage, store.GetInt(keys::waterrescuecompletion) * 0.25f);
    Fill(imageOfFillStunt, store.GetInt(keys::stuntcompletion) * 0.25f);
    Fill(imageOfFillParking, store.GetInt(keys::parkingcompletion) * 0.25f);
    Fill(imageOfFillCalligraphy, store.GetInt(keys::calligraphycompletion) * 0.25f);
    Fill(imageOfFillBalloon, store.GetInt(keys::ballooncompletion) * 0.25f);
  } else if (name == "freeflightmode" || name == "coinsgrabmode") {
    // One flag picks both the detail panel and the mode: true gives index 2 and freeFlightMode,
    // false gives index 3 and coinsGrabMode.
    const bool free = name == "freeflightmode";
    Hide(panelChapterModeSelection);
    SetDetail(*this, free ? 2 : 3, true);
    storyMode = crazyMode = false;
    freeFlightMode = free;
    coinsGrabMode = !free;
  } else if (name == "backtomainfrommodes") {
    SetBack("panelMainMenu");
    Hide(panelChapterModeSelection);
    HangarView(false);
    Show(panelMainMenu);
    Show(storeCrafts);
  } else if (name == "backtomodefromstorymode" || name == "backtomodefromcrazymode") {
    SetBack("panelModes");
    SetDetail(*this, name == "backtomodefromstorymode" ? 0 : 1, false);
    Show(panelChapterModeSelection);
  } else if (name == "backtomodefromfreeflightmode" || name == "backtomodefromcoinsgrabmode") {
    SetDetail(*this, name == "backtomodefromfreeflightmode" ? 2 : 3, false);
    Show(panelChapterModeSelection);
  } else {
    // Each row answers two buttons. "racelevel" hides panelCrazyMode, shows panelRaceLevels and
    // names "panelRace" for the back key; "backtocrazyfromrace" swaps the panels back and names
    // "panelCrazyMode". Both return from inside the loop, because running past its end means that
    // no row matched.
    for (const Category& category : kCategories) {
      if (name == category.open) {
        Hide(panelCrazyMode);
        Show(this->*category.panel);
        HangarView(false);
        Show(storeCrafts);
        SetBack(category.backKeyPanel);
        UpdateUnlockImg();
        return true;
      }
      if (name == category.back) {
        Hide(this->*category.panel);
        Show(panelCrazyMode);
        SetBack("panelCrazyMode");
        return true;
      }
    }
    // Tells the caller that the name belongs to none of the buttons above.
    return false;
  }
  return true;
}

}  // namespace frontend
