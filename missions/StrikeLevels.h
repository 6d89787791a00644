#pragma once
// The missile-strike and fire-rescue levels: which levels they are, how many targets each
// starts with, and the level's number within its category.
namespace missions::strike {

// Levels won by missile hits: 4 (posts on hilltops) and the destroy levels 11-14 (boats).
inline bool IsMissileLevel(int level) { return level == 4 || (level >= 11 && level <= 14); }
// Targets to destroy when the level starts (0 outside the missile levels).
inline int TargetCount(int level) {
  switch (level) {
    case 4: return 3;
    case 11: return 2;
    case 12: return 3;
    case 13: return 4;
    case 14: return 6;
    default: return 0;
  }
}
// Levels won by putting fires out: 5 and the rescue levels 19-22.
inline bool IsRescueLevel(int level) { return level == 5 || (level >= 19 && level <= 22); }

}  // namespace missions::strike
