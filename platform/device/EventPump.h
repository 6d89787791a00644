#pragma once
// Turns SDL's events into the game's input: keys, mouse (in drawn pixels, y up from the
// bottom-left, also on HiDPI screens where the window counts in points), wheel, typed
// text, touches (in pixels), the accelerometer (in g) and game controllers, whose sticks and
// triggers become the virtual axes "Gamepad LX", "Gamepad LY", "Gamepad RX", "Gamepad RY"
// (-1..1, up and right positive) and "Gamepad LT", "Gamepad RT" (0..1), and whose face and menu
// buttons become the virtual buttons "Gamepad A", "Gamepad B", "Gamepad X", "Gamepad Y",
// "Gamepad Start", "Gamepad Back", "Gamepad LB", "Gamepad RB", "Gamepad LS", "Gamepad RS",
// "Gamepad DPadUp", "Gamepad DPadDown", "Gamepad DPadLeft", "Gamepad DPadRight". Controllers
// plugged in or pulled out while the game runs are opened and closed as they come and go. Window size changes go to the window (and so to
// platform::Screen); a close request or the app being ended asks the engine to quit; the app
// going to the background or the window losing the focus tells the engine (the game pauses, the
// store commits; in the background the renderer lets go of its GL objects, which it makes again
// for the next frame drawn after the app comes back), and the system's low-memory warning has the
// modules drop what they can make again.
#include <cstdint>
#include <map>
#include <vector>

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace platform {

class Engine;
class Window;

class EventPump {
 public:
  static constexpr float kStickDeadZone = 0.12f;

  explicit EventPump(Window* window = nullptr) : window_(window) {}
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  // Opens game controllers and the accelerometer that are present (SDL must be initialised).
  void OpenDevices();
  // Handles every pending SDL event; call once per frame before the engine's frame.
  void Poll(Engine& engine);
  // One event (Poll uses it; tests feed synthetic events).
  void Handle(const SDL_Event& event, Engine& engine);

  bool quitRequested() const { return quit_; }
  // F11 and Alt+Enter ask for the window to switch between windowed and fullscreen; the keys do
  // not reach the game. True once per request.
  bool TakeFullscreenToggle() {
    const bool asked = fullscreenToggle_;
    fullscreenToggle_ = false;
    return asked;
  }
  // Rumbles every open controller; false when none can.
  bool Rumble(float strength, int milliseconds);

  // Stick value of SDL's -32768..32767 with the dead zone taken out, -1..1.
  static float StickValue(int raw);
  static float TriggerValue(int raw);

 private:
  int TouchIndex(std::int64_t finger, bool create);
  void FeedAccelerometer();

  Window* window_;
  bool quit_ = false;
  bool fullscreenToggle_ = false;
  std::map<int, _SDL_GameController*> controllers_;  // by joystick instance id
  _SDL_Sensor* accelerometer_ = nullptr;
  std::map<std::int64_t, int> touchIds_;
  std::vector<int> freeTouchIds_;
  int nextTouchId_ = 0;
};

}  // namespace platform
