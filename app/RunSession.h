#pragma once
// What drives a run besides the player: a scenario script, the autopilot, and the run report.
// Shared by the headless runner and the windowed game.
#include <memory>
#include <string>

#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/ScenarioScript.h"

namespace platform {
class Engine;
}

namespace contrail {

class RunSession {
 public:
  explicit RunSession(const CommandLine& options);
  ~RunSession();

  // Reads the script and notes the starting state. False (exitCode set) when the run must not
  // start, e.g. for a malformed script.
  bool Prepare(int& exitCode);
  // Before each frame; false when the run is over (script ended or failed).
  bool BeforeFrame(platform::Engine& engine, float dt);
  // A script or the autopilot decides when the run ends.
  bool drivesTheRun() const { return script_ != nullptr || autopilot_ != nullptr; }
  // A script ends a windowed run; the autopilot alone is a demo that runs until the player quits.
  bool endsTheRunWhenDone() const { return script_ != nullptr; }
  // Prints the report (with --report) and returns the exit code.
  int Finish(long long frames, double seconds);
  // One line of JSON: level, outcome, stars, time left, coins before and after, frames, seconds.
  std::string Report(long long frames, double seconds) const;

  void SetHooks(ScriptHooks* hooks) { hooks_ = hooks; }

  static constexpr double kAutopilotLimitSeconds = 900;

 private:
  const CommandLine& options_;
  std::unique_ptr<ScenarioScript> script_;
  ScenarioScript::Status scriptStatus_ = ScenarioScript::Status::Running;
  ScriptHooks* hooks_ = nullptr;
  std::unique_ptr<ScriptHooks> defaultHooks_;
  std::unique_ptr<Autopilot> autopilot_;
  double elapsed_ = 0;
  int checkpoints_ = 0;                      // free flight: checkpoints taken
  const platform::GameObject* lastCheckpoint_ = nullptr;
  int coinsBefore_ = 0;
  int starsBefore_ = 0;
};

}  // namespace contrail
