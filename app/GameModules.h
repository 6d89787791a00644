#pragma once
// The engine modules of a game run, added in frame order: input, host, UI events, physics,
// sound, and last the store commit. The windowed game adds rendering before the store.
#include <memory>

#include "app/StoreCommitter.h"

namespace platform {
class Engine;
class AudioSystem;
}

namespace contrail {

class GameModules {
 public:
  GameModules(platform::Engine& engine, bool windowed);
  ~GameModules();
  GameModules(const GameModules&) = delete;
  GameModules& operator=(const GameModules&) = delete;

  // The store commit goes last; the windowed runner adds its renderer, then calls this.
  void AddStoreCommit();

 private:
  platform::Engine& engine_;
  StoreCommitter committer_;
  bool committerAdded_ = false;
};

}  // namespace contrail
