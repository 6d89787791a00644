#pragma once
// The engine modules of a game run, added in frame order: input, host, physics, sound, UI events,
// rendering (windowed only), and last the store commit.
#include <memory>

#include "app/StoreCommitter.h"

namespace platform {
class Engine;
}

namespace contrail {

class GameModules {
 public:
  GameModules(platform::Engine& engine, bool windowed);
  ~GameModules();
  GameModules(const GameModules&) = delete;
  GameModules& operator=(const GameModules&) = delete;

 private:
  platform::Engine& engine_;
  StoreCommitter committer_;
};

}  // namespace contrail
