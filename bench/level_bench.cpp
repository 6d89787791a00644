// Headless frame cost of the gameplay scene per level, flown by the autopilot (so the craft is
// in the air, the contacts and the mission actors are busy). Reports how many times faster than
// real time the level's frames simulate, loading excluded; whole levels timed as processes, start-up
// included, are in bench/compare_frame_rate.sh (the goal there is 500x).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Autopilot.h"
#include "app/GameModules.h"
#include "app/GameScriptHooks.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"
#include "state/GameState.h"

namespace {

void BM_LevelFrames(benchmark::State& state) {
  platform::Log::SetMinimumLevel(platform::LogLevel::Error);
  const int level = static_cast<int>(state.range(0));
  const float dt = 1.0f / 60.0f;
  const int frames = 1200;  // 20 s of play
  platform::SaveStore::Get().OpenMemory();
  ::state::GameState::Reset();
  platform::SceneManager::SetBuildScenes({"health", "SceneMenu", "SceneGamePlayLevels", "Loading_Start"});
  {
    // Warm up: one-time costs of the process (the component type tables, the first allocations of
    // every kind) stay out of the timed runs. Headless, no sound clip is made at all.
    platform::SaveStore::Get().SetInt(progress::keys::LevelNoOpen, level);
    platform::Engine engine;
    contrail::GameModules modules(engine, false);
    engine.scenes().LoadNow("SceneGamePlayLevels");
    for (int i = 0; i < 120; ++i) engine.RunFrame(dt);
  }
  for (auto _ : state) {
    state.PauseTiming();
    platform::SaveStore::Get().SetInt(progress::keys::LevelNoOpen, level);
    ::state::GameState::Reset();  // a fresh game for every run
    auto engine = std::make_unique<platform::Engine>();
    auto modules = std::make_unique<contrail::GameModules>(*engine, false);
    engine->scenes().LoadNow("SceneGamePlayLevels");
    contrail::GameScriptHooks hooks;
    contrail::Autopilot pilot(hooks);
    state.ResumeTiming();
    for (int i = 0; i < frames; ++i) {
      pilot.BeforeFrame(dt);
      engine->RunFrame(dt);
    }
    state.PauseTiming();
    modules.reset();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["x_real_time"] =
      benchmark::Counter(frames * dt * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelFrames)->Arg(1)->Arg(2)->Arg(3)->Arg(6)->Arg(4)->Arg(5)->Arg(11)->Arg(12)->Arg(13)->Arg(14)->Arg(19)->Arg(20)->Arg(21)->Arg(22)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
