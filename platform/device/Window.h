#pragma once
// The game's window with its OpenGL ES 3.0 context (the same renderer code on desktop Mesa and on
// phones). Opening it also keeps the screen from sleeping and sets platform::Screen to the size
// that is drawn.
#include <string>

struct SDL_Window;

namespace platform {

struct WindowOptions {
  std::string title = "Contrail";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;  // desktop-sized borderless fullscreen
  bool resizable = true;
  bool highDpi = true;  // draw at the screen's own pixel density
  bool vsync = true;
};

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Initialises SDL video, creates the window and a GL ES 3.0 context and makes it current.
  // False with a message when the display or the context cannot be had.
  bool Open(const WindowOptions& options, std::string& error);
  void Close();
  bool isOpen() const { return window_ != nullptr; }

  void SwapBuffers();
  void SetFullscreen(bool fullscreen);
  bool fullscreen() const { return fullscreen_; }
  // The drawable size in pixels; also pushed into platform::Screen.
  void RefreshSize();
  int width() const { return width_; }
  int height() const { return height_; }
  // Drawn pixels per window coordinate: 1, or 2 on a HiDPI screen.
  float pixelsPerPoint() const { return pixelsPerPoint_; }

  SDL_Window* sdlWindow() const { return window_; }
  // "OpenGL ES 3.2 Mesa ..." of the context.
  const std::string& glVersion() const { return glVersion_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  bool ownsVideo_ = false;
  int width_ = 0;
  int height_ = 0;
  float pixelsPerPoint_ = 1;
  std::string glVersion_;
};

}  // namespace platform
