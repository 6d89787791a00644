#pragma once
// What game code calls to read and write input: a static facade over the current engine's
// InputSystem module (created on first use). Without a current engine reads give zero and
// writes are dropped.
#include <string>
#include <string_view>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace platform {

class InputSystem;
enum class InputDevice;

class Input {
 public:
  // Named virtual axes ("Mouse X", "Mouse Y", "Horizontal", "Vertical", ...) and buttons ("Fire1").
  // Axes hold what the controls wrote, so GetAxis and GetAxisRaw read the same value.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  static void SetAxis(std::string_view name, float value);
  static void SetAxisPositive(std::string_view name) { SetAxis(name, 1.0f); }
  static void SetAxisNegative(std::string_view name) { SetAxis(name, -1.0f); }
  static void SetAxisZero(std::string_view name) { SetAxis(name, 0.0f); }
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static void PressButton(std::string_view name);
  static void ReleaseButton(std::string_view name);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  static Vector2 mousePosition();  // pixels, origin bottom-left, y up
  static bool mousePresent();      // a mouse has moved or clicked in the window
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mouseScrollDelta();

  static int touchCount();
  static Touch GetTouch(int index);

  static Vector3 acceleration();  // device tilt, in g
  static InputDevice lastDevice();  // what the player used last (InputSystem.h)
  static const std::string& inputString();  // text typed this frame (UTF-8)

  // Feeding, by the window layer, scenario scripts and tests; applied at the next frame start.
  static void FeedKey(KeyCode key, bool down);
  static void FeedMouseMove(Vector2 position);
  static void FeedMouseButton(int button, bool down);
  static void FeedScroll(Vector2 delta);
  static void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
  static void FeedAcceleration(Vector3 g);
  static void FeedText(std::string_view utf8);

  // The current engine's input module, or null without an engine.
  static InputSystem* System();
};

}  // namespace platform
