#pragma once
// One pointer event as the UI handlers see it.
#include "platform/core/Vector2.h"

namespace platform {

struct PointerEventData {
  static constexpr int kMouse = -1;     // the mouse's left button
  static constexpr int kScripted = -2;  // presses made by key bindings and scripts

  int pointerId = kMouse;  // touches use their finger id (0 and up)
  Vector2 position;        // screen pixels, origin bottom-left
  Vector2 delta;           // since the pointer's previous event
  Vector2 pressPosition;   // where the press began
};

}  // namespace platform
