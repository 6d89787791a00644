#pragma once
// The state behind Input: named virtual axes and buttons, keys, pointer, touches, tilt and typed
// text. The window layer (and scenario scripts and tests) feed device events at any time; the
// module turns them into this frame's state and edges in BeginFrame, so every reader in a frame
// sees the same picture. Add it after the module that polls the window, so the events polled
// in one BeginFrame count for that same frame.
//
// Virtual axes and buttons are written by on-screen controls and bindings during the frame.
// Axis values are kept as written (no clamping: the throttle bar writes up to 1.7 and the flight
// model clamps). A press or release of a virtual button changes its held state at once; its down
// or up edge shows during the next frame, as a fed key event does.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace platform {

// The kind of device the player used last, so hints can name its keys or buttons.
enum class InputDevice { None, Keyboard, Mouse, Touch, Gamepad };

class InputSystem : public EngineModule {
 public:
  static constexpr int kMouseButtons = 5;

  // Virtual axes and buttons; an unknown name reads as 0 / not held.
  float Axis(std::string_view name) const;
  void SetAxis(std::string_view name, float value);
  bool ButtonHeld(std::string_view name) const;
  bool ButtonDown(std::string_view name) const;
  bool ButtonUp(std::string_view name) const;
  void PressButton(std::string_view name);
  void ReleaseButton(std::string_view name);
  // Every virtual axis that has been written, and every virtual button held, by name (in no
  // particular order): what a recorder of the controls looks at.
  template <class F>
  void ForEachAxis(F&& f) const {
    for (const auto& [name, value] : axes_) f(std::string_view(name), value);
  }
  template <class F>
  void ForEachHeldButton(F&& f) const {
    for (const auto& [name, button] : buttons_)
      if (button.state.held) f(std::string_view(name));
  }

  bool KeyHeld(KeyCode key) const { return Slot(key).held; }
  bool KeyDown(KeyCode key) const { return Slot(key).down; }
  bool KeyUp(KeyCode key) const { return Slot(key).up; }

  Vector2 mousePosition() const { return mousePosition_; }
  // True once a mouse has moved or clicked in the window (never on a phone, nor headless).
  bool mouseSeen() const { return mouseSeen_; }
  bool MouseHeld(int button) const { return ValidMouse(button) && mouse_[button].held; }
  bool MouseDown(int button) const { return ValidMouse(button) && mouse_[button].down; }
  bool MouseUp(int button) const { return ValidMouse(button) && mouse_[button].up; }
  Vector2 mouseScrollDelta() const { return scroll_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Touches in the order their fingers went down; an index out of range gives a default touch.
  Touch GetTouch(int index) const;

  Vector3 acceleration() const { return acceleration_; }
  // A key press, a mouse click or wheel notch, a touch, or a gamepad button or stick pushed past
  // kGamepadNoticed (virtual axes and buttons named "Gamepad ..." are the gamepad's).
  InputDevice lastDevice() const { return lastDevice_; }
  static constexpr float kGamepadNoticed = 0.3f;
  const std::string& inputString() const { return text_; }

  // Device events, applied at the next BeginFrame in the order they were fed.
  void FeedKey(KeyCode key, bool down);
  void FeedMouseMove(Vector2 position);
  void FeedMouseButton(int button, bool down);
  void FeedScroll(Vector2 delta);
  void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
  void FeedAcceleration(Vector3 g);
  void FeedText(std::string_view utf8);

  // A screen over the whole game (an advert) that answers presses itself: every key and every
  // virtual button reads released this frame (no down edge, not held), so nothing under it
  // reacts, not even what reads keys as held. A key still down afterwards counts again only
  // from its next press. Called from a module added after this one.
  void DropPresses();

  void BeginFrame() override;
  // On-screen controls belong to the scene: a new scene starts with every virtual axis at 0 and
  // every virtual button released, so a throttle left up in the last level does not carry over.
  void SceneChanging() override;

 private:
  struct Edge {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  struct VirtualButton {
    Edge state;
    bool downPending = false;
    bool upPending = false;
  };
  struct TouchSlot {
    Touch touch;
    bool beganThisFrame = false;
    bool endDeferred = false;  // an end that came in the frame the finger went down
    TouchPhase deferredPhase = TouchPhase::Ended;
    Vector2 deferredPosition;
  };
  // One fed device event; only the members of its kind are used.
  struct Event {
    enum class Kind { Key, MouseMove, MouseButton, Scroll, Touch, Acceleration, Text } kind;
    KeyCode key = KeyCode::None;
    int index = 0;  // mouse button or finger
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    Vector3 value;  // position, delta or tilt
    std::string text;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  template <class V>
  using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

  static bool ValidMouse(int button) { return button >= 0 && button < kMouseButtons; }
  static void Apply(Edge& edge, bool down);
  const Edge& Slot(KeyCode key) const;
  void ApplyTouch(int fingerId, TouchPhase phase, Vector2 position);
  void AdvanceTouches();

  NameMap<float> axes_;
  NameMap<VirtualButton> buttons_;
  std::array<Edge, static_cast<size_t>(KeyCode::Count)> keys_{};
  std::array<Edge, kMouseButtons> mouse_{};
  Vector2 mousePosition_;
  bool mouseSeen_ = false;
  Vector2 scroll_;
  InputDevice lastDevice_ = InputDevice::None;
  Vector3 acceleration_{0, 0, -1};  // lying flat, screen up
  std::string text_;
  std::vector<TouchSlot> touches_;
  std::vector<Event> pending_;
};

}  // namespace platform
