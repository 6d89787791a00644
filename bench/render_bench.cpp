// Render submission: the cost of one drawn frame and its draw calls, for the demo scene and the
// gameplay scene. Needs a display: run as `xvfb-run -a build/bench/render_bench`.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Window.h"
#include "platform/render/RenderSystem.h"

namespace {

// One window for every benchmark of the run.
platform::Window* SharedWindow(std::string& error) {
  static std::unique_ptr<platform::Window> window;
  static std::string openError;
  if (!window && openError.empty()) {
    auto w = std::make_unique<platform::Window>();
    platform::WindowOptions options;
    options.vsync = false;
    if (w->Open(options, openError)) window = std::move(w);
  }
  error = openError;
  return window.get();
}

void RenderScene(benchmark::State& state, const char* scene, bool finish) {
  platform::Log::SetMinimumLevel(platform::LogLevel::Error);
  std::string error;
  platform::Window* window = SharedWindow(error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  platform::SceneManager::SetBuildScenes(contrail::GameScenes());
  platform::Engine engine;
  auto& render = engine.GetOrCreateModule<platform::RenderSystem>();
  if (!engine.scenes().LoadNow(scene)) {
    state.SkipWithError("scene did not load");
    return;
  }
  for (int i = 0; i < 3; ++i) engine.RunFrame(1.0f / 60.0f);  // uploads happen here
  for (auto _ : state) {
    engine.RunFrame(1.0f / 60.0f);
    if (finish) glFinish();
    window->SwapBuffers();
  }
  const platform::RenderStats& s = render.lastFrameStats();
  state.counters["drawCalls"] = s.drawCalls;
  state.counters["instances"] = s.instances;
  state.counters["triangles"] = s.triangles;
  state.counters["particles"] = s.particles;
}

// Submission only: the CPU side of a frame, the driver left to catch up.
void BM_SubmitRenderDemo(benchmark::State& state) { RenderScene(state, "RenderDemo", false); }
void BM_SubmitGameplayScene(benchmark::State& state) { RenderScene(state, "SceneGamePlayLevels", false); }
// A whole frame drawn to the end (software GL here, so mostly rasterisation).
void BM_FrameGameplayScene(benchmark::State& state) { RenderScene(state, "SceneGamePlayLevels", true); }

BENCHMARK(BM_SubmitRenderDemo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SubmitGameplayScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameGameplayScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
