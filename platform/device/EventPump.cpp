/*
 * Drains SDL's event queue once per Poll and passes each event on to Input, the engine or the
 * window. Handle does the translation, using the small helpers for names, coordinates and value
 * ranges. Open controllers and active touches are kept between events, because later motion,
 * release and removal events refer to them only by id. Quit and fullscreen requests are also
 * stored as flags for the caller to read. OpenDevices has to run before controller and
 * accelerometer input can arrive through a subsystem that nobody else has started.
 */
#include "platform/device/EventPump.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/device/SdlKeyMap.h"
#include "platform/device/Window.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

// SDL counts left, middle, right as 1, 2, 3, while the game's order is left, right, middle from 0,
// so the first three need their own cases.
int MouseButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return sdlButton - 1;  // X1, X2 -> 3, 4
  }
}

// SDL reports the mouse in window coordinates, which on HiDPI screens are points, not the pixels
// that are drawn (and that the UI hit-tests).
Vector2 MousePoint(const Window* window, int x, int y) {
  // With scale 2 and a screen 1440 pixels high, the window point (100, 50) becomes (200, 1340).
  // Without a window, coordinates are taken as pixels.
  const float scale = window ? window->pixelsPerPoint() : 1.0f;
  return {static_cast<float>(x) * scale, static_cast<float>(Screen::height()) - static_cast<float>(y) * scale};
}

// Returns null for an axis the game has no name for; callers test for that and skip the axis.
const char* AxisName(int axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return "Gamepad LX";
    case SDL_CONTROLLER_AXIS_LEFTY:
      return "Gamepad LY";
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return "Gamepad RX";
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return "Gamepad RY";
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return "Gamepad LT";
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return "Gamepad RT";
    default:
      return nullptr;
  }
}

const char* ButtonName(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return "Gamepad A";
    case SDL_CONTROLLER_BUTTON_B:
      return "Gamepad B";
    case SDL_CONTROLLER_BUTTON_X:
      return "Gamepad X";
    case SDL_CONTROLLER_BUTTON_Y:
      return "Gamepad Y";
    case SDL_CONTROLLER_BUTTON_START:
      return "Gamepad Start";
    case SDL_CONTROLLER_BUTTON_BACK:
      return "Gamepad Back";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return "Gamepad LB";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return "Gamepad RB";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return "Gamepad LS";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return "Gamepad RS";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "Gamepad DPadUp";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "Gamepad DPadDown";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return "Gamepad DPadLeft";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return "Gamepad DPadRight";
    default:
      return nullptr;
  }
}

}  // namespace

// The pump owns the handles it opened, so it closes them here; this is also why it cannot be
// copied.
EventPump::~EventPump() {
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  if (accelerometer_) SDL_SensorClose(accelerometer_);
}

float EventPump::StickValue(int raw) {
  // The clamp matters at the negative end, where -32768 / 32767 falls slightly below -1. A raw
  // 16384 is about 0.5 and comes out as (0.5 - 0.12) / 0.88, about 0.43.
  const float v = Mathf::Clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  const float magnitude = Mathf::Abs(v);
  if (magnitude <= kStickDeadZone) return 0;
  // Rescaled so the value still runs up to 1 past the dead zone.
  return Mathf::Sign(v) * (magnitude - kStickDeadZone) / (1 - kStickDeadZone);
}

// Triggers rest at 0 and get no dead zone, so even a light pull is reported.
float EventPump::TriggerValue(int raw) { return Mathf::Clamp01(static_cast<float>(raw) / 32767.0f); }

void EventPump::OpenDevices() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
  if (SDL_WasInit(SDL_INIT_SENSOR) == 0) SDL_InitSubSystem(SDL_INIT_SENSOR);
  // Controllers already plugged in arrive as device-added events too.
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
      accelerometer_ = SDL_SensorOpen(i);
      break;
    }
  }
}

void EventPump::Poll(Engine& engine) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, engine);
  FeedAccelerometer();
}

void EventPump::FeedAccelerometer() {
  if (!accelerometer_) return;
  // SDL gives metres per second squared, and dividing by standard gravity turns that into g. A
  // failed read feeds nothing.
  float data[3] = {0, 0, 0};
  if (SDL_SensorGetData(accelerometer_, data, 3) == 0)
    Input::FeedAcceleration(Vector3{data[0], data[1], data[2]} / SDL_STANDARD_GRAVITY);
}

// Maps SDL's finger id to a small touch id. Only a finger going down may create an entry; motion
// or release of an unknown finger gives -1 and is dropped by the caller.
int EventPump::TouchIndex(std::int64_t finger, bool create) {
  auto it = touchIds_.find(finger);
  if (it != touchIds_.end()) return it->second;
  if (!create) return -1;
  // Finger ids are small numbers that are reused once a finger is lifted, as on phones.
  int id;
  // The most recently freed id is handed out first: with 0 and 1 down, lifting 0 makes the next
  // new finger 0 again. A new number is made only when none is free.
  if (!freeTouchIds_.empty()) {
    id = freeTouchIds_.back();
    freeTouchIds_.pop_back();
  } else {
    id = nextTouchId_++;
  }
  touchIds_[finger] = id;
  return id;
}

void EventPump::Handle(const SDL_Event& event, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit_ = true;
      engine.Quit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      engine.NotifyPause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      engine.NotifyPause(false);
      break;
    case SDL_APP_LOWMEMORY:
      engine.NotifyLowMemory();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.NotifyFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.NotifyFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED) {
        // The window measures its drawable size again, since the event's numbers are window
        // coordinates and may differ from pixels. With no window they are used directly.
        if (window_)
          window_->RefreshSize();
        else
          Screen::SetSize(event.window.data1, event.window.data2);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) break;  // held keys give one down edge
      const SDL_Keycode sym = event.key.keysym.sym;
      // Both press and release of these keys stop here, but only the press sets the flag, so one
      // stroke makes one request.
      if (sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT))) {
        if (event.type == SDL_KEYDOWN) fullscreenToggle_ = true;
        break;
      }
      const KeyCode key = KeyFromSdl(event.key.keysym.sym);
      if (key != KeyCode::None) Input::FeedKey(key, event.type == SDL_KEYDOWN);
      break;
    }
    case SDL_TEXTINPUT:
      Input::FeedText(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // the touch itself is fed
      Input::FeedMouseMove(MousePoint(window_, event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      // The position goes in before the button, so the click is registered where it happened even
      // if no motion event came first.
      Input::FeedMouseMove(MousePoint(window_, event.button.x, event.button.y));
      Input::FeedMouseButton(MouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // A flipped wheel reports reversed values; negating them gives the same sign as a normal
      // one.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Input::FeedScroll(Vector2{event.wheel.preciseX, event.wheel.preciseY} * flip);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int id = TouchIndex(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (id < 0) break;
      // SDL gives finger positions as fractions from the top-left. On a 1920 by 1080 screen,
      // (0.25, 0.25) becomes (480, 810), measured from the bottom.
      const Vector2 p{event.tfinger.x * static_cast<float>(Screen::width()),
                      (1.0f - event.tfinger.y) * static_cast<float>(Screen::height())};
      const TouchPhase phase = event.type == SDL_FINGERDOWN   ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
      Input::FeedTouch(id, phase, p);
      if (event.type == SDL_FINGERUP) {
        // The id is freed only after the Ended phase has been fed under it, so a later finger can
        // take it over.
        touchIds_.erase(event.tfinger.fingerId);
        freeTouchIds_.push_back(id);
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
      // For this event, which is a device index; the removal event carries the instance id
      // instead. The map is therefore keyed by the instance id read from the opened controller.
      if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which)) {
        const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        if (controllers_.count(id)) {
          // SDL counts opens of the same controller, so this gives back only the extra one and the
          // stored handle stays usable.
          SDL_GameControllerClose(c);  // already open: SDL reports those present at start twice
          break;
        }
        controllers_[id] = c;
        const char* name = SDL_GameControllerName(c);
        Log::Info(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
      }
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = controllers_.find(event.cdevice.which);
      if (it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
        Log::Info("Gamepad disconnected");
      }
      // A pulled controller must not leave the craft banking.
      for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
        if (const char* name = AxisName(a)) Input::SetAxis(name, 0);
      // SDL sends no further events for a controller that is gone, so a button held at that moment
      // would otherwise stay down.
      for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (const char* name = ButtonName(b)) Input::ReleaseButton(name);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      // The name holds no controller id, so all connected controllers drive the same axes.
      const char* name = AxisName(event.caxis.axis);
      if (!name) break;
      const int axis = event.caxis.axis;
      float v;
      if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        v = TriggerValue(event.caxis.value);
      else
        v = StickValue(event.caxis.value);
      // SDL's sticks count y downwards; the game's axes have up positive.
      if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
      Input::SetAxis(name, v);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const char* name = ButtonName(event.cbutton.button);
      if (!name) break;
      if (event.type == SDL_CONTROLLERBUTTONDOWN)
        Input::PressButton(name);
      else
        Input::ReleaseButton(name);
      break;
    }
    default:
      break;
  }
}

bool EventPump::Rumble(float strength, int milliseconds) {
  // Scales to SDL's 16-bit range, so 0.5 becomes 32767; both motors get the same value. A negative
  // duration counts as 0.
  const Uint16 s = static_cast<Uint16>(Mathf::Clamp01(strength) * 65535.0f);
  bool any = false;
  // The loop does not stop at the first success, because every open controller should rumble.
  for (auto& [id, controller] : controllers_)
    if (SDL_GameControllerRumble(controller, s, s, static_cast<Uint32>(Mathf::Max(milliseconds, 0))) == 0) any = true;
  return any;
}

}  // namespace platform
