#pragma once
// The game's achievements and the identifiers the game-services platform knows them by. A
// platform with ids of its own maps these identifiers to them.
#include <string>
#include <string_view>
#include <vector>

namespace services {

enum class AchievementNames { BeginnerRider = 0, StuntRider = 1, CrazyRider = 2 };

inline std::string_view AchievementId(AchievementNames name) {
  switch (name) {
    case AchievementNames::BeginnerRider: return "BeginnerRider";
    case AchievementNames::StuntRider: return "StuntRider";
    case AchievementNames::CrazyRider: return "CrazyRider";
  }
  return {};
}

inline std::vector<std::string> AllAchievementIds() {
  return {std::string(AchievementId(AchievementNames::BeginnerRider)), std::string(AchievementId(AchievementNames::StuntRider)),
          std::string(AchievementId(AchievementNames::CrazyRider))};
}

}  // namespace services
