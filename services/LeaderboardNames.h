#pragma once
// The game's leaderboards and the identifiers the game-services platform knows them by.
#include <string>
#include <string_view>
#include <vector>

namespace services {

enum class LeaderboardNames { HighScore = 0 };

inline std::string_view LeaderboardId(LeaderboardNames name) {
  switch (name) {
    case LeaderboardNames::HighScore: return "HighScore";
  }
  return {};
}

inline std::vector<std::string> AllLeaderboardIds() { return {std::string(LeaderboardId(LeaderboardNames::HighScore))}; }

}  // namespace services
