#pragma once
// Which screen of the user interface is up; its home is state::FrontendState.
#include "state/MainMenuState.h"

namespace frontend {

using state::MainMenuState;

}  // namespace frontend
