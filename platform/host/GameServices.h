#pragma once
// The game-services platform: sign-in, achievements and leaderboards, with the platform's own
// screens for them. Game code reaches it only through GameServices::Current(). The desktop game
// installs LocalGameServices (kept in the save file); a phone build installs its platform's
// service at start-up, before the first scene, by implementing this class.
//
// What every implementation must keep:
// - Achievements and leaderboards are named by the game's identifiers (services/AchievementNames.h,
//   services/LeaderboardNames.h); an implementation maps them to its platform's ids.
// - Every completion runs exactly once, on the main thread, and may run before the call returns.
//   A null completion is allowed. ok is true exactly when result is Success.
// - Nothing is submitted for a player who is not signed in (NotLoggedIn).
// - ShowAchievements and ShowLeaderboards open the platform's screens over the game, or do
//   nothing where there is nowhere to show them; they report nothing.
#include <functional>
#include <memory>
#include <string_view>

namespace platform {

class GameServices {
 public:
  enum class Result { NotLoggedIn, Success, AchievementSubmitFailed, AchievementAlreadySubmitted, ScoreSubmitFailed };
  using Done = std::function<void(bool ok, Result result)>;

  virtual ~GameServices() = default;

  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(std::function<void(bool ok)> done) = 0;
  // Progress towards an achievement in percent; 100 unlocks it. Progress never goes back, and
  // an achievement once unlocked answers AchievementAlreadySubmitted.
  virtual void ReportProgress(std::string_view achievement, double percent, Done done) = 0;
  virtual void ReportScore(std::string_view leaderboard, long long score, Done done) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;

  // The installed service; until one is installed, a service nobody can sign in to.
  static GameServices& Current();
  // Makes services the current one and returns the previous (null: back to the default).
  static std::unique_ptr<GameServices> Install(std::unique_ptr<GameServices> services);
  // "NotLoggedIn", "Success", ...
  static std::string_view ResultName(Result result);
};

}  // namespace platform
