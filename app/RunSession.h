#pragma once
// What drives a run besides the player: a scenario script, the autopilot or a replay, and the
// run report. A headless run of one level flown by the autopilot is recorded, and when it
// finishes the level better than the stored replay it becomes the level's replay.
// Shared by the headless runner and the windowed game.
#include <memory>
#include <optional>
#include <string>

#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/ReplayLog.h"
#include "app/ScenarioScript.h"

namespace platform {
class Engine;
}

namespace contrail {

class ReplayPlayer;
class ReplayRecorder;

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
  bool drivesTheRun() const { return script_ != nullptr || autopilot_ != nullptr || player_ != nullptr; }
  // A script ends a windowed run; the autopilot alone is a demo that runs until the player quits.
  bool endsTheRunWhenDone() const { return script_ != nullptr; }
  // Prints the report (with --report) and returns the exit code.
  int Finish(long long frames, double seconds);
  // One line of JSON: level, outcome, stars, time left, coins before and after, frames, seconds.
  std::string Report(long long frames, double seconds) const;

  void SetHooks(ScriptHooks* hooks) { hooks_ = hooks; }
  // Before Prepare: fly this log instead of a script or the autopilot.
  void SetReplay(ReplayLog log) { replay_ = std::move(log); }

  static constexpr double kAutopilotLimitSeconds = 900;

 private:
  bool Drive(platform::Engine& engine, float dt);

  const CommandLine& options_;
  std::unique_ptr<ScenarioScript> script_;
  ScenarioScript::Status scriptStatus_ = ScenarioScript::Status::Running;
  ScriptHooks* hooks_ = nullptr;
  std::unique_ptr<ScriptHooks> defaultHooks_;
  std::unique_ptr<Autopilot> autopilot_;
  std::optional<ReplayLog> replay_;
  std::unique_ptr<ReplayPlayer> player_;
  std::unique_ptr<ReplayRecorder> recorder_;
  std::unique_ptr<ScriptHooks> recordedHooks_;
  double elapsed_ = 0;
  int checkpoints_ = 0;                      // free flight: checkpoints taken
  const platform::GameObject* lastCheckpoint_ = nullptr;
  int coinsBefore_ = 0;
  int starsBefore_ = 0;
};

}  // namespace contrail
