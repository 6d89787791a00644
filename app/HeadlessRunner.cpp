#include "app/HeadlessRunner.h"

#include "app/GameSetup.h"
#include "app/GameModules.h"
#include "platform/core/Engine.h"
#include "platform/store/SaveStore.h"

namespace contrail {

int HeadlessRunner::Run() {
  if (!PrepareGame(options_)) return 1;
  int exitCode = 0;
  {
    platform::Engine engine;
    GameModules modules(engine, /*windowed=*/false);
    if (!LoadFirstScene(engine, options_)) {
      exitCode = 1;
    } else {
      const float dt = static_cast<float>(options_.dt);
      long long frame = 0;
      double simulated = 0;
      for (;;) {
        if (options_.frames && frame >= *options_.frames) break;
        if (options_.seconds && simulated >= *options_.seconds - 1e-9) break;
        if (!options_.frames && !options_.seconds && frame >= 600) break;  // ten seconds by default
        if (engine.quitRequested()) break;
        engine.RunFrame(dt);
        ++frame;
        simulated += dt;
      }
    }
    engine.Quit();
  }
  platform::SaveStore::Get().Close();
  return exitCode;
}

}  // namespace contrail
