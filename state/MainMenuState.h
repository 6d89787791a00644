#pragma once
// Which screen of the user interface is up; kept across scene loads in MainMenu::currentState.
namespace state {

enum class MainMenuState {
  MainMenuScreen = 0,
  PlayScreen = 1,
  SettingsScreen = 2,
  InfoScreen = 3,
  StoreSelectionScreen = 4,
  ModeSelection = 5,
  ExitScreen = 6,
  PauseScreen = 7,
};

}  // namespace state
