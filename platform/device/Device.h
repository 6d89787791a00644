#pragma once
// Services of the device the game runs on: vibration where there is something to vibrate (a
// phone's motor or a controller's rumble), screen sleep, quit and opening web pages. Headless
// runs have no window: vibration reports false and quitting asks the engine to stop.
#include <string_view>

namespace platform {

class EventPump;

class Device {
 public:
  // Vibrates for the given time; false when nothing can vibrate.
  static bool Vibrate(int milliseconds = 400, float strength = 1.0f);
  // The game keeps the screen awake while it runs; true lets it sleep again.
  static void SetScreenSleepAllowed(bool allowed);
  static bool screenSleepAllowed();
  // Ends the game at the end of this frame.
  static void Quit();
  // See UrlOpener: http and https only.
  static bool OpenURL(std::string_view url);

  // The window layer's event pump, whose controllers rumble (set by the windowed runner).
  static void SetEventPump(EventPump* pump);
};

}  // namespace platform
