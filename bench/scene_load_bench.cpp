// Scene loading: parsing and building a scene file into live objects.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

namespace {

// A level-like scene: roots with nested children, poses on every object.
std::string GeneratedScene(int roots, int childrenPerRoot) {
  std::string text = R"({"objects": [)";
  for (int r = 0; r < roots; ++r) {
    // JSON allows no trailing comma, so the separator goes before every element but the first; the
    // children loop does the same.
    if (r) text += ",";
    text += R"({"name": "Root)" + std::to_string(r) + R"(", "position": [1, 2, 3], "children": [)";
    for (int c = 0; c < childrenPerRoot; ++c) {
      if (c) text += ",";
      text += R"({"name": "C)" + std::to_string(c) + R"(", "tag": "stunt", "position": [)" + std::to_string(c) +
              R"(, 80, 4], "rotation": [0, 90, 0], "scale": 2})";
    }
    text += "]}";
  }
  return text + "]}";
}

// The argument is the number of children under each of 40 roots: 25 describes 40 + 40 * 25 = 1040
// objects, and 125 describes 5040. The text is built once before the loop, so the timing covers
// parsing and building but not string assembly.
void BM_LoadGeneratedScene(benchmark::State& state) {
  platform::Log::SetMinimumLevel(platform::LogLevel::Error);
  const std::string text = GeneratedScene(40, static_cast<int>(state.range(0)));
  // One engine serves all iterations, which keeps its construction out of the measured time.
  platform::Engine engine;
  for (auto _ : state) {
    engine.scenes().LoadNowFromText(text, "generated.json");
    benchmark::DoNotOptimize(engine.activeScene().objectCount());
  }
  // Read once after the loop, so it reports the scene left by the last load.
  state.counters["objects"] = static_cast<double>(engine.activeScene().objectCount());
}
BENCHMARK(BM_LoadGeneratedScene)->Arg(25)->Arg(125)->Unit(benchmark::kMillisecond);

// The real gameplay scene, when the content has it.
void BM_LoadGameplayScene(benchmark::State& state) {
  platform::Log::SetMinimumLevel(platform::LogLevel::Error);
  // Checked before an engine is made; the return matters because SkipWithError only marks the run
  // and does not leave the function.
  if (!platform::Resources::Exists("scenes/SceneGamePlayLevels.json")) {
    state.SkipWithError("content/scenes/SceneGamePlayLevels.json is not there yet");
    return;
  }
  platform::Engine engine;
  for (auto _ : state) {
    engine.scenes().LoadNow("SceneGamePlayLevels");
    benchmark::DoNotOptimize(engine.activeScene().objectCount());
  }
  state.counters["objects"] = static_cast<double>(engine.activeScene().objectCount());
}
BENCHMARK(BM_LoadGameplayScene)->Unit(benchmark::kMillisecond);

// The first load of a process: nothing parsed, built or cached in memory before. Meant to be run
// alone in a fresh process (--benchmark_filter=BM_FirstLoad/gameplay), as
// bench/compare_frame_rate.sh does; the goal is under 50 ms.
void BM_FirstLoad(benchmark::State& state, const char* scene) {
  platform::Log::SetMinimumLevel(platform::LogLevel::Error);
  if (!platform::Resources::Exists(std::string("scenes/") + scene + ".json")) {
    state.SkipWithError("the scene file is not there");
    return;
  }
  platform::Engine engine;
  for (auto _ : state) {
    engine.scenes().LoadNow(scene);
    benchmark::DoNotOptimize(engine.activeScene().objectCount());
  }
  state.counters["objects"] = static_cast<double>(engine.activeScene().objectCount());
}
BENCHMARK_CAPTURE(BM_FirstLoad, gameplay, "SceneGamePlayLevels")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstLoad, menu, "SceneMenu")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
