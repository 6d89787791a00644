// Render submission: the cost of one drawn frame and its draw calls, for the demo scene and the
// gameplay scene. Needs a display: run as `xvfb-run -a -s "-screen 0 1024x768x24" build/bench/render_bench`.
//
// BM_FrameLevel1InFlight is the number to watch for the world's look: level 1 at 1024 x 768, the
// craft held 120 m above the fields north of the runway, looking along the course towards the
// rings with the sea on the right, the chase camera settled behind it. CONTRAIL_BENCH_LEVEL plays
// another level's sky in the same pose; CONTRAIL_BENCH_SHOT=FILE.png keeps a picture of the view.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/device/Window.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/SaveStore.h"

namespace {

// One window for every benchmark of the run.
platform::Window* SharedWindow(std::string& error) {
  static std::unique_ptr<platform::Window> window;
  static std::string openError;
  if (!window && openError.empty()) {
    auto w = std::make_unique<platform::Window>();
    platform::WindowOptions options;
    options.width = 1024;
    options.height = 768;
    options.resizable = false;
    options.vsync = false;
    if (w->Open(options, openError)) window = std::move(w);
  }
  error = openError;
  return window.get();
}

// CPU seconds the whole process has used, the software rasteriser's threads included: on a busy
// machine a steadier measure of a frame's work than the time on the clock.
double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

void Report(benchmark::State& state, const platform::RenderSystem& render) {
  const platform::RenderStats& s = render.lastFrameStats();
  state.counters["drawCalls"] = s.drawCalls;
  state.counters["instances"] = s.instances;
  state.counters["triangles"] = s.triangles;
  state.counters["particles"] = s.particles;
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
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
  Report(state, render);
}

// Submission only: the CPU side of a frame, the driver left to catch up.
void BM_SubmitRenderDemo(benchmark::State& state) { RenderScene(state, "RenderDemo", false); }
void BM_SubmitGameplayScene(benchmark::State& state) { RenderScene(state, "SceneGamePlayLevels", false); }
// A whole frame drawn to the end (software GL here, so mostly rasterisation).
void BM_FrameGameplayScene(benchmark::State& state) { RenderScene(state, "SceneGamePlayLevels", true); }

void BM_FrameLevel1InFlight(benchmark::State& state) {
  platform::Log::SetMinimumLevel(platform::LogLevel::Error);
  std::string error;
  platform::Window* window = SharedWindow(error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  platform::SaveStore::Get().OpenMemory();
  const char* level = std::getenv("CONTRAIL_BENCH_LEVEL");
  platform::SaveStore::Get().SetInt("LevelNoOpen", level ? std::atoi(level) : 1);
  platform::SceneManager::SetBuildScenes(contrail::GameScenes());
  platform::Engine engine;
  auto& render = engine.GetOrCreateModule<platform::RenderSystem>();
  if (!engine.scenes().LoadNow("SceneGamePlayLevels")) {
    state.SkipWithError("scene did not load");
    return;
  }
  engine.RunFrame(1.0f / 60.0f);
  platform::GameObject* player = platform::GameObject::Find("Player");
  if (!player) {
    state.SkipWithError("no player");
    return;
  }
  auto hold = [&] {
    if (auto* body = player->GetComponent<platform::Rigidbody>()) {
      body->SetKinematic(true);
    }
    player->transform().SetPositionAndRotation({130, 200, 150}, platform::Quaternion::Euler(0, 20, 0));
  };
  for (int i = 0; i < 240; ++i) {  // past the intro; the chase camera settles behind the craft
    hold();
    engine.RunFrame(1.0f / 60.0f);
    window->SwapBuffers();
  }
  if (const char* shot = std::getenv("CONTRAIL_BENCH_SHOT")) {
    hold();
    engine.RunFrame(1.0f / 60.0f);
    if (!render.SaveScreenshot(shot, error)) state.SkipWithError(("screenshot: " + error).c_str());
    window->SwapBuffers();
  }
  const double cpuBefore = ProcessCpuSeconds();
  for (auto _ : state) {
    hold();
    engine.RunFrame(1.0f / 60.0f);
    glFinish();
    window->SwapBuffers();
  }
  Report(state, render);
  state.counters["processCpuMs"] = (ProcessCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(state.iterations());
  platform::SaveStore::Get().Close();
}

BENCHMARK(BM_SubmitRenderDemo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SubmitGameplayScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameGameplayScene)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameLevel1InFlight)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
