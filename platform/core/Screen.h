#pragma once
// The size of the game's screen in pixels. The window layer sets it; headless runs keep the
// default so that UI layout and hit-testing behave as on a phone in landscape.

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

 private:
  struct State {
    int width = 1280;
    int height = 720;
    float dpi = 96;
  };
  static State& Size() {
    static State state;
    return state;
  }
};

}  // namespace platform
