#include "platform/device/Window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "platform/core/Screen.h"

namespace platform {

Window::~Window() { Close(); }

bool Window::Open(const WindowOptions& options, std::string& error) {
  if (window_) return true;
  // The phone's back key comes to the game as a key (the back-key panel rules decide), instead
  // of SDL's activity finishing itself.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display for the window: ") + SDL_GetError();
    return false;
  }
  ownsVideo_ = true;
  // Without a display SDL may fall back to a driver that shows nothing (offscreen, dummy): the
  // game would then run unseen. Such drivers are used only when asked for by SDL_VIDEODRIVER.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((name == "offscreen" || name == "dummy") && !(asked && name == asked)) {
    error = "no display for the window (DISPLAY and WAYLAND_DISPLAY are not set; SDL found only its '" + name +
            "' video driver)";
    Close();
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width > 0 ? options.width : 1280, options.height > 0 ? options.height : 720, flags);
  if (!window_) {
    error = std::string("cannot create the window: ") + SDL_GetError();
    Close();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  const GLubyte* version = glGetString(GL_VERSION);
  glVersion_ = version ? reinterpret_cast<const char*>(version) : "";
  fullscreen_ = options.fullscreen;
  // A flight is long and the hands are on the controls, not on the screen.
  SDL_DisableScreenSaver();
  RefreshSize();
  return true;
}

void Window::Close() {
  // The context goes before the window it was made for. Each handle is cleared once released, so
  // the destructor can call Close again after an explicit one.
  if (context_) {
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
  }
  if (window_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (ownsVideo_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ownsVideo_ = false;
  }
}

void Window::SwapBuffers() {
  if (window_) SDL_GL_SwapWindow(window_);
}

void Window::SetFullscreen(bool fullscreen) {
  if (!window_ || fullscreen == fullscreen_) return;
  // The flag changes only if SDL made the switch, so after a failure the same request is tried
  // again rather than skipped.
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = fullscreen;
  RefreshSize();
}

void Window::RefreshSize() {
  if (!window_) return;
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  int pointsWide = 0, pointsHigh = 0;
  SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
  pixelsPerPoint_ = pointsWide > 0 ? static_cast<float>(width_) / static_cast<float>(pointsWide) : 1.0f;
  Screen::SetSize(width_, height_);
}

}  // namespace platform
