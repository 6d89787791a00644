#pragma once
// What scenario scripts and tests do to the UI, synchronously and through the same handlers a
// finger reaches: tap an object, tap a screen point (the top-most target there gets it), hold
// and let go, drag between points, drag a scroll bar to a value.
#include <string_view>

#include "platform/core/Vector2.h"

namespace platform {

class GameObject;
class Scrollbar;

class UiEvents {
 public:
  static constexpr int kPointer = -3;

  // Press and release on the object (whatever covers it). False when it is not shown.
  static bool Tap(GameObject& target);
  // The object at a path of the active scene ("Canvas/Menu/Play"). False when missing or hidden.
  static bool Tap(std::string_view path);
  // Press and release at a screen point. False when nothing there takes pointer events.
  static bool Click(Vector2 screenPoint);
  static bool Hold(GameObject& target);
  static void Release();
  // Press at from, move in steps, release at to.
  static void Drag(Vector2 from, Vector2 to, int steps = 4);
  // Grabs the bar's handle and drags it to where the value lies; true when the bar got there.
  static bool DragScrollbarTo(Scrollbar& bar, float value, int steps = 4);
};

}  // namespace platform
