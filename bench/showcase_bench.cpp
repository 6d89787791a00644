// The showcase scene (twelve crafts, exhaust, terrain, sea and a HUD canvas): what submitting one
// frame to GL costs on the CPU, world and UI, and what a whole frame costs when the driver has to
// finish it. The counters give the draw calls of the world and of the UI. Needs a display: run as
// `xvfb-run -a build/bench/showcase_bench`.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/Window.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiRenderer.h"

namespace {

platform::Window* SharedWindow(std::string& error) {
  static std::unique_ptr<platform::Window> window;
  static std::string openError;
  if (!window && openError.empty()) {
    auto w = std::make_unique<platform::Window>();
    platform::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.vsync = false;
    if (w->Open(options, openError)) window = std::move(w);
  }
  error = openError;
  return window.get();
}

struct Showcase {
  platform::Engine engine;
  platform::RenderSystem* render = nullptr;
  std::unique_ptr<platform::UiRenderer> ui;

  bool Load(benchmark::State& state) {
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    std::string error;
    if (!SharedWindow(error)) {
      state.SkipWithError(("no window: " + error).c_str());
      return false;
    }
    engine.GetOrCreateModule<platform::EventSystem>();
    render = &engine.GetOrCreateModule<platform::RenderSystem>();
    ui = std::make_unique<platform::UiRenderer>(*render);
    if (!engine.scenes().LoadNow("Showcase")) {
      state.SkipWithError("scene did not load");
      return false;
    }
    // The throttle opened as the windowed showcase run does, four seconds for the jets to spool
    // up, and every mesh, texture and glyph uploaded.
    for (int i = 0; i < 3; ++i) engine.RunFrame(1.0f / 60.0f);
    platform::GameObject* bar = platform::GameObject::Find("Canvas/ThrottleBar");
    if (!bar || !bar->GetComponent<platform::Scrollbar>()) {
      state.SkipWithError("no throttle bar");
      return false;
    }
    bar->GetComponent<platform::Scrollbar>()->SetValue(0.6f);
    for (int i = 0; i < 240; ++i) engine.RunFrame(1.0f / 60.0f);
    return true;
  }

  void Count(benchmark::State& state) const {
    const platform::RenderStats& s = render->lastFrameStats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["uiDrawCalls"] = ui->lastDrawCalls();
    state.counters["instances"] = s.instances;
    state.counters["triangles"] = s.triangles;
    state.counters["particles"] = s.particles;
  }
};

// Submission only: cameras, batches, particles and the canvas handed to GL, the scene held still
// so every iteration draws the same frame.
void BM_ShowcaseSubmit(benchmark::State& state) {
  Showcase showcase;
  if (!showcase.Load(state)) return;
  platform::Time::SetTimeScale(0);
  std::string error;
  platform::Window* window = SharedWindow(error);
  for (auto _ : state) {
    showcase.render->Render();
    state.PauseTiming();
    glFinish();
    window->SwapBuffers();
    state.ResumeTiming();
  }
  platform::Time::SetTimeScale(1);
  showcase.Count(state);
}

// A whole frame: the components' update, particles, drawing, and the driver finishing it
// (software GL here, so mostly rasterisation).
void BM_ShowcaseFrame(benchmark::State& state) {
  Showcase showcase;
  if (!showcase.Load(state)) return;
  std::string error;
  platform::Window* window = SharedWindow(error);
  for (auto _ : state) {
    showcase.engine.RunFrame(1.0f / 60.0f);
    glFinish();
    window->SwapBuffers();
  }
  showcase.Count(state);
}

BENCHMARK(BM_ShowcaseSubmit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
