/*
 * Plays the game in a plain loop with one constant time step and turns the outcome into an exit
 * code. In each turn the session acts before the engine runs its frame, so a script's input is in
 * place for that frame. The store is closed after the inner block has destroyed the engine,
 * modules and session, and a failed close turns a success into 1.
 */
#include "app/HeadlessRunner.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/GameModules.h"
#include "app/GameSetup.h"
#include "app/RunSession.h"
#include "platform/core/Engine.h"
#include "platform/store/SaveStore.h"

namespace contrail {

int HeadlessRunner::Run() {
  if (!PrepareGame(options_)) return 1;
  int exitCode = 0;
  {
    platform::Engine engine;
    GameModules modules(engine, /*windowed=*/false);
    RunSession session(options_);
    if (!session.Prepare(exitCode) || !LoadFirstScene(engine, options_)) {
      // Prepare sets 2 for a bad script and that is kept; a scene that cannot load becomes 1.
      if (exitCode == 0) exitCode = 1;
    } else {
      const float dt = static_cast<float>(options_.dt);
      long long frame = 0;
      double simulated = 0;
      for (;;) {
        if (options_.frames && frame >= *options_.frames) break;
        if (options_.seconds && simulated >= *options_.seconds - 1e-9) break;
        // Without limits a plain run lasts ten seconds; a script or the autopilot ends the run.
        if (!options_.frames && !options_.seconds && !session.drivesTheRun() && frame >= 600) break;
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
