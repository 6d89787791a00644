/*
 * Translates SDL key codes by offset for letters and digits and by a switch for the rest.
 */
#include "platform/device/SdlKeyMap.h"

namespace platform {

KeyCode KeyFromSdl(SDL_Keycode key) {
  // Relies on KeyCode keeping A to Z, and Alpha0 to Alpha9 below, in unbroken order: SDLK_c is 2
  // past SDLK_a and becomes A + 2.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    // Both Enter keys give the same code, so the game cannot tell them apart.
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_LEFT:
      return KeyCode::Left;
    case SDLK_RIGHT:
      return KeyCode::Right;
    case SDLK_UP:
      return KeyCode::Up;
    case SDLK_DOWN:
      return KeyCode::Down;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_F1:
      return KeyCode::F1;
    case SDLK_F12:
      return KeyCode::F12;
    case SDLK_F3:
      return KeyCode::F3;
    // EventPump drops keys that map to None, so a new key needs a case here before the game
    // receives it.
    default:
      return KeyCode::None;
  }
}

}  // namespace platform
