#pragma once
// The size of the game's screen in pixels. The window layer sets it; headless runs keep the
// default so that UI layout and hit-testing behave as on a phone in landscape.
//
// The safe area is the part of the screen that no notch, rounded corner or system bar covers,
// given as insets in pixels from each edge (the phone's activity reports them; --safe-area
// simulates them on desktop). Controls and texts belong inside it.
#include "platform/core/Rect.h"

namespace platform {

class Screen {
 public:
  static int width() { return Size().width; }
  static int height() { return Size().height; }
  static float dpi() { return Size().dpi; }
  static void SetSize(int width, int height) {
    Size().width = width > 0 ? width : 1;
    Size().height = height > 0 ? height : 1;
  }
  static void SetDpi(float dpi) { Size().dpi = dpi; }

  struct Insets {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Insets&) const = default;
  };
  static Insets safeInsets() { return Size().insets; }
  static void SetSafeInsets(Insets insets) {
    auto clamp = [](int v) { return v > 0 ? v : 0; };
    Size().insets = {clamp(insets.left), clamp(insets.top), clamp(insets.right), clamp(insets.bottom)};
  }
  // The safe area in pixels from the bottom-left, y up; never smaller than nothing.
  static Rect safeArea() {
    const State& s = Size();
    const float left = static_cast<float>(s.insets.left < s.width ? s.insets.left : s.width);
    const float bottom = static_cast<float>(s.insets.bottom < s.height ? s.insets.bottom : s.height);
    const float right = static_cast<float>(s.width - s.insets.right) > left ? static_cast<float>(s.width - s.insets.right) : left;
    const float top = static_cast<float>(s.height - s.insets.top) > bottom ? static_cast<float>(s.height - s.insets.top) : bottom;
    return Rect::MinMaxRect(left, bottom, right, top);
  }

 private:
  struct State {
    int width = 1280;
    int height = 720;
    float dpi = 96;
    Insets insets;
  };
  static State& Size() {
    static State state;
    return state;
  }
};

}  // namespace platform
