#pragma once
// Flies a run again from its input log: before each frame it does to the player's controls what
// the log says was done before that frame, and ends the run after the logged number of frames.
#include "app/ReplayLog.h"
#include "platform/core/Object.h"

namespace platform {
class Scrollbar;
}

namespace contrail {

class ScriptHooks;

class ReplayPlayer {
 public:
  ReplayPlayer(ReplayLog log, ScriptHooks& hooks) : log_(std::move(log)), hooks_(hooks) {}

  // False once the logged frames have all been run.
  bool BeforeFrame();
  const ReplayLog& log() const { return log_; }

 private:
  ReplayLog log_;
  ScriptHooks& hooks_;
  long long frame_ = 0;
  size_t next_ = 0;
  platform::Ref<platform::Scrollbar> bar_;
};

}  // namespace contrail
