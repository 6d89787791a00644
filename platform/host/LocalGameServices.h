#pragma once
// The desktop's game-services platform: one local player, achievements and leaderboards kept as
// records of the save file (SaveStore::SetServiceRecord), apart from the progress keys. Sign-in
// needs no account and is remembered. A leaderboard keeps the kKept best scores with the time
// each was made, best first; among equal scores the earlier stays ahead. Its screens are drawn by
// whichever scene component registered as their presenter; with none, a request is logged and
// dropped.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/GameServices.h"

namespace platform {

class SaveStore;

class LocalGameServices : public GameServices {
 public:
  static constexpr size_t kKept = 10;

  struct Achievement {
    std::string id;
    double percent = 0;
    bool unlocked = false;
    std::int64_t unlockedAt = 0;  // seconds since 1970, 0 while locked
  };
  struct Score {
    long long score = 0;
    std::int64_t madeAt = 0;  // seconds since 1970
  };
  enum class Screen { Achievements, Leaderboards };

  // The achievements and leaderboards the game has; anything else is refused.
  LocalGameServices(std::vector<std::string> achievements, std::vector<std::string> leaderboards);
  LocalGameServices(std::vector<std::string> achievements, std::vector<std::string> leaderboards, SaveStore& store);

  bool IsSignedIn() const override;
  void SignIn(std::function<void(bool ok)> done) override;
  void ReportProgress(std::string_view achievement, double percent, Done done) override;
  void ReportScore(std::string_view leaderboard, long long score, Done done) override;
  void ShowAchievements() override { Present(Screen::Achievements); }
  void ShowLeaderboards() override { Present(Screen::Leaderboards); }

  // What the screens show.
  const std::vector<std::string>& achievementIds() const { return achievements_; }
  const std::vector<std::string>& leaderboardIds() const { return leaderboards_; }
  Achievement AchievementState(std::string_view id) const;
  std::vector<Score> Scores(std::string_view leaderboard) const;  // best first

  // The component that draws the screens; owner identifies it for the clear.
  void SetPresenter(const void* owner, std::function<void(Screen)> present);
  void ClearPresenter(const void* owner);

  // Seconds since 1970 for the times recorded (the system clock unless a test sets one).
  std::function<std::int64_t()> clock;

 private:
  SaveStore& store() const;
  bool Known(const std::vector<std::string>& ids, std::string_view id) const;
  void Present(Screen screen);

  std::vector<std::string> achievements_;
  std::vector<std::string> leaderboards_;
  SaveStore* store_ = nullptr;  // null: the process-wide store
  const void* presenterOwner_ = nullptr;
  std::function<void(Screen)> present_;
};

}  // namespace platform
