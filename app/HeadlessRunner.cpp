#include "app/HeadlessRunner.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/GameModules.h"
#include "app/GameSetup.h"
#include "app/ReplayLog.h"
#include "app/RunSession.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace contrail {

namespace {

// Sets the run up as the stored replay of the level was flown: its level, craft, frame step and
// random seed, and a store in memory holding what the real one holds, with the coins and stars
// the replay began with, so the run reports as the recorded one did and changes no progress.
bool PrepareReplay(CommandLine& options, ReplayLog& log) {
  platform::SaveStore& store = platform::SaveStore::Get();
  const std::string text = store.GetString(platform::SaveStore::Key(progress::keys::replay, *options.replay));
  if (text.empty()) {
    std::fprintf(stderr, "contrail: the store holds no replay of level %d (finish it with --autopilot first)\n",
                 *options.replay);
    return false;
  }
  std::string error;
  if (!ReplayLog::Decode(text, log, error) || log.level != *options.replay) {
    std::fprintf(stderr, "contrail: the replay of level %d cannot be flown: %s\n", *options.replay,
                 error.empty() ? "it is of another level" : error.c_str());
    return false;
  }
  const auto entries = store.Entries();
  if (!store.Close()) return false;
  store.OpenMemory();
  if (!store.ReplaceAll(entries, error)) {
    std::fprintf(stderr, "contrail: %s\n", error.c_str());
    return false;
  }
  store.SetInt(progress::keys::Coins, log.coinsBefore);
  store.SetInt(platform::SaveStore::Key(progress::keys::starl, log.level), log.starsBefore);
  options.level = log.level;
  options.craft = log.craft;
  options.seed = log.seed;
  options.dt = log.dt;
  platform::Random::InitState(log.seed);
  return true;
}

}  // namespace

int HeadlessRunner::Run() {
  if (!PrepareGame(options_)) return 1;
  CommandLine options = options_;
  ReplayLog replay;
  if (options.replay && !PrepareReplay(options, replay)) {
    platform::SaveStore::Get().Close();
    return 2;
  }
  int exitCode = 0;
  {
    platform::Engine engine;
    GameModules modules(engine, /*windowed=*/false);
    RunSession session(options);
    if (options.replay) session.SetReplay(std::move(replay));
    if (!session.Prepare(exitCode) || !LoadFirstScene(engine, options)) {
      if (exitCode == 0) exitCode = 1;
    } else {
      const float dt = static_cast<float>(options.dt);
      long long frame = 0;
      double simulated = 0;
      for (;;) {
        if (options.frames && frame >= *options.frames) break;
        if (options.seconds && simulated >= *options.seconds - 1e-9) break;
        // Without limits a plain run lasts ten seconds; a script or the autopilot ends the run.
        if (!options.frames && !options.seconds && !session.drivesTheRun() && frame >= 600) break;
        if (engine.quitRequested()) break;
        if (!session.BeforeFrame(engine, dt)) break;
        engine.RunFrame(dt);
        ++frame;
        simulated += dt;
      }
      exitCode = session.Finish(frame, simulated);
    }
    engine.Quit();
  }
  if (!platform::SaveStore::Get().Close()) {
    std::fprintf(stderr, "contrail: progress could not be saved (see the error above)\n");
    if (exitCode == 0) exitCode = 1;
  }
  return exitCode;
}

}  // namespace contrail
