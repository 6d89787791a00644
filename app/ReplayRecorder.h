#pragma once
// Writes an input log of a run: before each frame it looks at the player's controls as the last
// frame left them and again after the run's drivers have acted, and logs what changed (virtual
// axes and buttons, the brake flag, the throttle bar) with the buttons tapped in between.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ReplayLog.h"
#include "platform/core/Object.h"

namespace platform {
class Scrollbar;
}

namespace contrail {

class ReplayRecorder {
 public:
  explicit ReplayRecorder(ReplayLog start) : log_(std::move(start)) {}

  void BeforeDrivers();
  void Tapped(std::string_view pathOrAction);
  void AfterDrivers();

  ReplayLog& log() { return log_; }
  long long frame() const { return frame_; }

  // Stores the log as the level's replay unless the store holds a better one (more time left
  // on the clock; a tie keeps the older run). True when it was stored.
  static bool KeepIfBest(const ReplayLog& log);

  // The throttle bar of the flight HUD, when it is in the scene.
  static platform::Scrollbar* FindThrottleBar(platform::Ref<platform::Scrollbar>& cache);

 private:
  struct Controls {
    std::vector<std::pair<std::string, float>> axes;
    std::vector<std::string> held;
    bool brake = false;
    bool haveThrottle = false;
    float throttle = 0;
  };
  Controls Look();
  void Add(ReplayLog::Kind kind, float value, std::string name = {});

  ReplayLog log_;
  long long frame_ = 0;
  Controls before_;
  platform::Ref<platform::Scrollbar> bar_;
};

}  // namespace contrail
