#include "app/WindowedRunner.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/GameModules.h"
#include "app/GameScriptHooks.h"
#include "app/GameSetup.h"
#include "app/RunSession.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameLimiter.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/device/EventPump.h"
#include "platform/device/Window.h"
#include "platform/render/PngImage.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/FrameStatsOverlay.h"
#include "platform/ui/UiRenderer.h"
#include "progress/StoreKeys.h"

namespace contrail {
namespace {

// Scripts may take screenshots here: the picture is read after the next frame is drawn.
class WindowedScriptHooks : public GameScriptHooks {
 public:
  bool Screenshot(std::string_view file, std::string&) override {
    // Relative names go to $CONTRAIL_ARTIFACTS when it is set (the test suite's artefacts).
    const char* folder = std::getenv("CONTRAIL_ARTIFACTS");
    pending = folder && !file.empty() && file.front() != '/' ? std::string(folder) + "/" + std::string(file)
                                                              : std::string(file);
    return true;
  }
  std::string pending;
};

}  // namespace

int WindowedRunner::Run() {
  if (!PrepareGame(options_)) return 1;
  platform::Window window;
  platform::WindowOptions windowOptions;
  windowOptions.width = options_.width;
  windowOptions.height = options_.height;
  // The window opens as the player left it (F11 / Alt+Enter), or fullscreen when asked for.
  platform::SaveStore& store = platform::SaveStore::Get();
  int fullscreenSetting = store.GetInt(progress::keys::fullscreen);
  windowOptions.fullscreen = options_.fullscreen || fullscreenSetting == 1;
  // A run that stops by itself (tests, screenshots) need not wait for the display's refresh.
  windowOptions.vsync = !options_.frames;
  std::string error;
  if (!window.Open(windowOptions, error)) {
    std::fprintf(stderr, "contrail: %s (run with --headless where there is no display)\n", error.c_str());
    platform::SaveStore::Get().Close();
    return 1;
  }

  int exitCode = 0;
  {
    platform::Engine engine;
    engine.SetMaximumDeltaTime(platform::Time::kMaximumDeltaTime);
    platform::EventPump pump(&window);
    pump.OpenDevices();
    platform::Device::SetEventPump(&pump);
    GameModules modules(engine, /*windowed=*/true);
    platform::RenderSystem& render = engine.GetOrCreateModule<platform::RenderSystem>();
    platform::UiRenderer ui(render);
    platform::FrameStatsOverlay::Create(engine, &ui);  // F3
    modules.AddStoreCommit();
    WindowedScriptHooks hooks;
    RunSession session(options_);
    session.SetHooks(&hooks);

    // Without --frames the run ends when the player quits, so every frame may be the last one.
    const bool shotEveryFrame = !options_.screenshot.empty() && !options_.frames;
    int shotWidth = 0, shotHeight = 0;
    std::vector<unsigned char> shot;

    if (!session.Prepare(exitCode) || !LoadFirstScene(engine, options_)) {
      if (exitCode == 0) exitCode = 1;
    } else {
      long long frame = 0;
      double simulated = 0;
      Uint64 last = SDL_GetPerformanceCounter();
      const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
      float dt = 1.0f / 60.0f;
      // The frame-rate setting holds a run that the player plays; runs that stop by themselves
      // (tests, screenshots) go as fast as they can.
      platform::FrameLimiter limiter = platform::FrameLimiter::System();
      for (;;) {
        if (options_.frames && frame >= *options_.frames) break;
        pump.Poll(engine);
        if (engine.quitRequested()) break;
        const float measured = dt < platform::Time::kMaximumDeltaTime ? dt : platform::Time::kMaximumDeltaTime;
        const float frameDelta = options_.fixedDt ? static_cast<float>(options_.dt) : measured;
        // A script ends the run when it is done; the autopilot's demo goes on until the player quits.
        const bool over = !session.BeforeFrame(engine, frameDelta) && session.endsTheRunWhenDone();
        // A screenshot asked for by the script's last line still needs its frame.
        if (over && hooks.pending.empty()) break;
        engine.RunFrame(frameDelta);
        simulated += frameDelta;
        ++frame;
        if (!hooks.pending.empty()) {
          int w = 0, h = 0;
          std::vector<unsigned char> pixels;
          if (!render.ReadPixels(w, h, pixels) || !platform::PngImage::Write(hooks.pending, w, h, pixels.data(), error))
            std::fprintf(stderr, "contrail: cannot write the screenshot %s: %s\n", hooks.pending.c_str(), error.c_str());
          hooks.pending.clear();
        }
        if (over) break;
        const bool lastFrame = options_.frames && frame >= *options_.frames;
        if (!options_.screenshot.empty() && (lastFrame || shotEveryFrame))
          render.ReadPixels(shotWidth, shotHeight, shot);
        const Uint64 swapStart = SDL_GetPerformanceCounter();
        window.SwapBuffers();
        platform::FrameStatsOverlay::NoteSubmission(static_cast<double>(SDL_GetPerformanceCounter() - swapStart) / ticks);
        if (engine.quitRequested()) break;
        if (pump.TakeFullscreenToggle()) store.SetInt(progress::keys::fullscreen, window.fullscreen() ? 0 : 1);
        if (const int wanted = store.GetInt(progress::keys::fullscreen); wanted != fullscreenSetting) {
          fullscreenSetting = wanted;
          window.SetFullscreen(wanted == 1);
        }
        if (!options_.frames) {
          limiter.SetCap(store.GetInt(progress::keys::frameCap));
          limiter.Wait();
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        dt = static_cast<float>(static_cast<double>(now - last) / ticks);
        last = now;
      }
      exitCode = session.Finish(frame, simulated);
      if (!render.error().empty()) exitCode = 1;
    }
    if (!options_.screenshot.empty()) {
      if (shot.empty()) {
        std::fprintf(stderr, "contrail: no frame was drawn, so no screenshot was written\n");
        exitCode = 1;
      } else if (!platform::PngImage::Write(options_.screenshot, shotWidth, shotHeight, shot.data(), error)) {
        std::fprintf(stderr, "contrail: cannot write the screenshot: %s\n", error.c_str());
        exitCode = 1;
      }
    }
    engine.Quit();
    platform::Device::SetEventPump(nullptr);
  }
  platform::SaveStore::Get().Close();
  window.Close();
  return exitCode;
}

}  // namespace contrail
