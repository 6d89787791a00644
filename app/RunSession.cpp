#include "app/RunSession.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/GameScriptHooks.h"
#include "platform/core/Engine.h"

namespace contrail {

RunSession::RunSession(const CommandLine& options) : options_(options) {}
RunSession::~RunSession() = default;

bool RunSession::Prepare(int& exitCode) {
  if (!options_.script.empty()) {
    std::ifstream in(options_.script, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "contrail: cannot read script %s\n", options_.script.c_str());
      exitCode = 2;
      return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    script_ = std::make_unique<ScenarioScript>();
    std::string error;
    if (!script_->Load(text.str(), options_.script, error)) {
      std::fprintf(stderr, "contrail: %s\n", error.c_str());
      exitCode = 2;
      return false;
    }
  }
  if (!hooks_) {
    defaultHooks_ = std::make_unique<GameScriptHooks>();
    hooks_ = defaultHooks_.get();
  }
  return true;
}

bool RunSession::BeforeFrame(platform::Engine& engine, float dt) {
  if (script_ && scriptStatus_ == ScenarioScript::Status::Running) {
    scriptStatus_ = script_->Step(engine, *hooks_, dt);
    if (scriptStatus_ != ScenarioScript::Status::Running) return false;
  }
  return true;
}

int RunSession::Finish(long long frames, double seconds) {
  (void)frames;
  (void)seconds;
  if (!script_) return 0;
  switch (scriptStatus_) {
    case ScenarioScript::Status::Passed:
      return 0;
    case ScenarioScript::Status::Failed:
      std::fprintf(stderr, "contrail: %s\n", script_->failure().c_str());
      return 1;
    case ScenarioScript::Status::Running:
      std::fprintf(stderr, "contrail: %s: the run ended before the script did\n", options_.script.c_str());
      return 1;
  }
  return 1;
}

}  // namespace contrail
