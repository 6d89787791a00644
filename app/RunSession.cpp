/*
 * Runs one session of the game from the command line: Prepare loads the script and builds the
 * drivers, BeforeFrame lets them act before each frame, and Finish prints the report, stores a
 * replay and gives the exit code. The drivers are a replay player, a script and an autopilot, and
 * Drive runs them in that order; a false from it ends the run. A recorder, when there is one,
 * wraps Drive from outside to see what the drivers changed. Prepare has to come first, since it
 * sets the hooks and the starting coins and stars.
 */
#include "app/RunSession.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameScriptHooks.h"
#include "app/RecordedHooks.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "missions/TimeCountDown.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "play/AllCraftCollisionControls.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"

namespace contrail {

RunSession::RunSession(const CommandLine& options) : options_(options) {}
RunSession::~RunSession() = default;

namespace {
int CurrentLevel() { return platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen); }
int StarsOf(int level) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  // Levels without a table row, or whose row keeps no stars, count as 0 without a look in the
  // store.
  if (!row || !row->keepsStars) return 0;
  return platform::SaveStore::Get().GetInt(platform::SaveStore::Key("starl", level));
}
}  // namespace

bool RunSession::Prepare(int& exitCode) {
  platform::SaveStore& store = platform::SaveStore::Get();
  // Coins and stars are read before the run can change them; both the report and the recorded log
  // need the starting amounts.
  coinsBefore_ = store.GetInt(progress::keys::Coins);
  starsBefore_ = StarsOf(options_.level ? *options_.level : CurrentLevel());
  if (!options_.script.empty()) {
    // A folder opens as a stream that reads nothing: that would be an empty script that passes.
    std::error_code statusError;
    const bool isFile = std::filesystem::is_regular_file(options_.script, statusError);
    std::ifstream in(options_.script, std::ios::binary);
    std::ostringstream text;
    if (in && isFile) text << in.rdbuf();
    if (!in || !isFile || in.bad()) {
      std::fprintf(stderr, "contrail: cannot read script %s: %s\n", options_.script.c_str(),
                   !isFile && std::filesystem::exists(options_.script, statusError) ? "it is not a file"
                                                                                    : "no such file or no permission");
      // Exit code 2 means the script could not be read or loaded; Finish uses 1 for a script that
      // ran and did not pass.
      exitCode = 2;
      return false;
    }
    script_ = std::make_unique<ScenarioScript>();
    // Without --seconds nothing else ends a run that waits for hours of game time.
    script_->SetWaitLimit(options_.seconds ? 0.0 : ScenarioScript::kWaitLimitSeconds);
    std::string error;
    if (!script_->Load(text.str(), options_.script, error)) {
      std::fprintf(stderr, "contrail: %s\n", error.c_str());
      exitCode = 2;
      return false;
    }
  }
  // Hooks that were set beforehand are kept; the default ones are made and owned here only when
  // there are none.
  if (!hooks_) {
    defaultHooks_ = std::make_unique<GameScriptHooks>();
    hooks_ = defaultHooks_.get();
  }
  if (replay_) {
    // The log is moved into the player, so the emptied optional is reset. A replayed run is not
    // recorded again.
    player_ = std::make_unique<ReplayPlayer>(std::move(*replay_), *hooks_);
    replay_.reset();
  } else if (options_.autopilot && options_.script.empty() && options_.level && options_.headless) {
    // Only a headless autopilot run of a given level without a script is recorded. The log starts
    // with the conditions of the run; its frame count and time left are filled in by Finish.
    ReplayLog start;
    start.level = *options_.level;
    start.craft = options_.craft ? *options_.craft : store.GetInt(progress::keys::PlaneInUse);
    start.seed = options_.seed;
    start.dt = options_.dt;
    start.coinsBefore = coinsBefore_;
    start.starsBefore = starsBefore_;
    recorder_ = std::make_unique<ReplayRecorder>(std::move(start));
    recordedHooks_ = std::make_unique<RecordedHooks>(*hooks_, *recorder_);
  }
  // This comes after the recorder is set up because the autopilot is handed its hooks here: the
  // recording ones if they exist, otherwise the plain ones.
  if (options_.autopilot) autopilot_ = std::make_unique<Autopilot>(recordedHooks_ ? *recordedHooks_ : *hooks_);
  return true;
}

bool RunSession::BeforeFrame(platform::Engine& engine, float dt) {
  if (recorder_) recorder_->BeforeDrivers();
  const bool going = Drive(engine, dt);
  // This runs even when Drive ended the run, so changes made in that last call are logged too.
  if (recorder_) recorder_->AfterDrivers();
  return going;
}

bool RunSession::Drive(platform::Engine& engine, float dt) {
  // When the replay is over the run ends at once, before time is added or a script or autopilot
  // acts.
  if (player_ && !player_->BeforeFrame()) return false;
  elapsed_ += dt;
  // CONTRAIL_TRACE=1 prints the player craft's position once a second, for writing scripts.
  static const bool trace = std::getenv("CONTRAIL_TRACE") != nullptr;
  // The two floors differ only when this step crossed a whole second: going from 2.99 to 3.01
  // gives 2 and 3.
  if (trace && std::floor(elapsed_) != std::floor(elapsed_ - dt)) {
    if (platform::GameObject* player = platform::GameObject::FindWithTag("Player")) {
      platform::Vector3 p = player->transform().position();
      platform::Vector3 f = player->transform().forward();
      std::fprintf(stderr, "trace t=%.0f pos=(%.0f %.0f %.0f) forward=(%.2f %.2f %.2f)\n", elapsed_, p.x, p.y, p.z, f.x,
                   f.y, f.z);
    }
  }
  // Each checkpoint taken in free flight places the next one.
  if (const platform::GameObject* next = play::AllCraftCollisionControls::InstantiatedObjChckPnt.get();
      next && next != lastCheckpoint_) {
    // A checkpoint is counted once, when its pointer first differs from the last one seen, however
    // many frames it stays. A null in between neither counts nor clears the memory.
    ++checkpoints_;
    lastCheckpoint_ = next;
  }
  if (script_ && scriptStatus_ == ScenarioScript::Status::Running) {
    // The step that settles the script ends the run before the autopilot gets its turn.
    scriptStatus_ = script_->Step(engine, *hooks_, dt);
    if (scriptStatus_ != ScenarioScript::Status::Running) return false;
  }
  if (autopilot_) {
    // With a script present the autopilot only flies; being done or out of time does not end the
    // run then, the script decides.
    autopilot_->BeforeFrame(dt);
    // Every timed level ends by its clock; free flight and coin grab get a quarter of an hour.
    if (!script_ && (autopilot_->done() || elapsed_ > kAutopilotLimitSeconds)) return false;
  }
  return true;
}

std::string RunSession::Report(long long frames, double seconds) const {
  using play::AllCraftCollisionControls;
  int level = CurrentLevel();
  const char* outcome = AllCraftCollisionControls::levelFinished ? "finished"
                        : AllCraftCollisionControls::levelFailed ? "failed"
                                                                 : "running";
  // The coin levels count coins taken up from zero.
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  const int coinsTaken = row && row->spawnAhead > 0 ? AllCraftCollisionControls::_stuntConter : 0;
  // What the save file really holds: after a failed save the coins of the run are not in it.
  platform::SaveStore& store = platform::SaveStore::Get();
  // The commit comes before StoredInt and unsavedChanges are asked, so the report describes the
  // outcome of this write.
  store.Commit();
  char line[640];
  std::snprintf(line, sizeof line,
                "{\"level\": %d, \"outcome\": \"%s\", \"stars\": %d, \"starsBefore\": %d, \"timeLeft\": %.2f, "
                "\"coinsBefore\": %d, \"coinsAfter\": %d, \"checkpoints\": %d, \"coinsTaken\": %d, \"frames\": %lld, "
                "\"seconds\": %.3f%s}",
                level, outcome, StarsOf(level), starsBefore_, missions::TimeCountDown::_countDownTimeLeft, coinsBefore_,
                store.StoredInt(progress::keys::Coins), checkpoints_, coinsTaken, frames, seconds,
                store.unsavedChanges() > 0 ? ", \"saved\": false" : "");
  return line;
}

int RunSession::Finish(long long frames, double seconds) {
  if (options_.report) std::printf("%s\n", Report(frames, seconds).c_str());
  // The replay is filed under the level it began with, so it is kept only if that level was
  // finished and is still the current one.
  if (recorder_ && play::AllCraftCollisionControls::levelFinished && CurrentLevel() == recorder_->log().level) {
    ReplayLog& log = recorder_->log();
    // Both values must be set before KeepIfBest, which compares the time left and encodes the log.
    log.frames = frames;
    log.timeLeft = missions::TimeCountDown::_countDownTimeLeft;
    // The report's commit has already happened, or was never asked for, so a newly stored replay
    // needs its own.
    if (ReplayRecorder::KeepIfBest(log)) platform::SaveStore::Get().Commit();
  }
  // Without a script the exit code is 0 whatever the outcome of the level.
  if (!script_) return 0;
  switch (scriptStatus_) {
    case ScenarioScript::Status::Passed:
      return 0;
    case ScenarioScript::Status::Failed:
      std::fprintf(stderr, "contrail: %s\n", script_->failure().c_str());
      return 1;
    case ScenarioScript::Status::Running:
      // A script cut short counts as failed, so a run that ends early cannot pass.
      std::fprintf(stderr, "contrail: %s: the run ended before the script did\n", options_.script.c_str());
      return 1;
  }
  return 1;
}

}  // namespace contrail
