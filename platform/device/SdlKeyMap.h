#pragma once
// SDL key codes to the game's key codes. The phone's back key arrives as AC_BACK and is Escape.
#include <SDL2/SDL_keycode.h>

#include "platform/input/KeyCode.h"

namespace platform {

// KeyCode::None for keys the game does not know.
KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace platform
