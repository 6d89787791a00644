#pragma once
// The class-wide fields of the front end: the screen that is up (MainMenu::currentState) and the
// panel the back key acts on (MobileBackButton::currenpanel), published there as references.
#include <optional>
#include <string>

#include "state/MainMenuState.h"

namespace state {

struct FrontendState {
  static inline MainMenuState currentState = MainMenuState::MainMenuScreen;
  static inline std::optional<std::string> currenpanel;

  static void Reset();
};

}  // namespace state
