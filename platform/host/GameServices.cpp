/*
 * Keeps one process-wide service in a single slot and supplies a default that refuses sign-in and
 * reports. Current and Install both go through Slot, which builds the default on first use, so the
 * slot holds a service before either touches it.
 */
#include "platform/host/GameServices.h"

#include "platform/core/Log.h"

namespace platform {

namespace {

// No platform behind the game: no one signs in, so nothing is ever submitted.
class NoGameServices : public GameServices {
 public:
  bool IsSignedIn() const override { return false; }
  void SignIn(std::function<void(bool)> done) override {
    if (done) done(false);
  }
  void ReportProgress(std::string_view, double, Done done) override {
    if (done) done(false, Result::NotLoggedIn);
  }
  void ReportScore(std::string_view, long long, Done done) override {
    if (done) done(false, Result::NotLoggedIn);
  }
  void ShowAchievements() override { Log::Info("game services: no achievements screen"); }
  void ShowLeaderboards() override { Log::Info("game services: no leaderboards screen"); }
};

std::unique_ptr<GameServices>& Slot() {
  static std::unique_ptr<GameServices> current = std::make_unique<NoGameServices>();
  return current;
}

}  // namespace

GameServices& GameServices::Current() { return *Slot(); }

std::unique_ptr<GameServices> GameServices::Install(std::unique_ptr<GameServices> services) {
  if (!services) services = std::make_unique<NoGameServices>();
  // After the swap the parameter owns the previous service, so the return passes ownership to the
  // caller. Dropping the result destroys that service, and references taken earlier from Current()
  // then dangle.
  std::swap(Slot(), services);
  return services;
}

std::string_view GameServices::ResultName(Result result) {
  switch (result) {
    case Result::NotLoggedIn: return "NotLoggedIn";
    case Result::Success: return "Success";
    case Result::AchievementSubmitFailed: return "AchievementSubmitFailed";
    case Result::AchievementAlreadySubmitted: return "AchievementAlreadySubmitted";
    case Result::ScoreSubmitFailed: return "ScoreSubmitFailed";
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return "?";
}

}  // namespace platform
