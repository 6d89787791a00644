/*
 * Device services over SDL, the engine and the URL opener, sharing one process-wide state.
 * Vibration tries controllers first, then a haptic device opened on first need and kept for later
 * calls.
 */
#include "platform/device/Device.h"

#include <SDL2/SDL.h>

#include "platform/core/Engine.h"
#include "platform/device/EventPump.h"
#include "platform/device/UrlOpener.h"

namespace platform {
namespace {

struct State {
  EventPump* pump = nullptr;
  // Only the remembered setting; SDL is told in SetScreenSleepAllowed, and only while video is
  // initialised.
  bool sleepAllowed = false;
  SDL_Haptic* haptic = nullptr;
  bool hapticTried = false;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

// The pump is borrowed, so pass null before it is destroyed.
void Device::SetEventPump(EventPump* pump) { TheState().pump = pump; }

bool Device::Vibrate(int milliseconds, float strength) {
  State& s = TheState();
  if (s.pump && s.pump->Rumble(strength, milliseconds)) return true;
  // A phone's vibrator is SDL's first haptic device.
  if (!s.hapticTried && SDL_WasInit(SDL_INIT_VIDEO)) {
    // Set before trying, so a failed open is not repeated on every call.
    s.hapticTried = true;
    if (SDL_WasInit(SDL_INIT_HAPTIC) || SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
      if (SDL_NumHaptics() > 0) {
        s.haptic = SDL_HapticOpen(0);
        // A device that cannot rumble is closed and forgotten, making Vibrate report false.
        if (s.haptic && SDL_HapticRumbleInit(s.haptic) != 0) {
          SDL_HapticClose(s.haptic);
          s.haptic = nullptr;
        }
      }
    }
  }
  if (!s.haptic) return false;
  // A negative time would wrap to a huge unsigned one, hence the Max.
  return SDL_HapticRumblePlay(s.haptic, Mathf::Clamp01(strength), static_cast<Uint32>(Mathf::Max(milliseconds, 0))) == 0;
}

void Device::SetScreenSleepAllowed(bool allowed) {
  TheState().sleepAllowed = allowed;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (allowed)
    SDL_EnableScreenSaver();
  else
    SDL_DisableScreenSaver();
}

bool Device::screenSleepAllowed() { return TheState().sleepAllowed; }

void Device::Quit() {
  if (Engine::HasCurrent()) Engine::Current().Quit();
}

bool Device::OpenURL(std::string_view url) { return UrlOpener::Open(url); }

}  // namespace platform
