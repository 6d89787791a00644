#pragma once
// The progress locks of the level buttons and modes as plain rules of the stored counters:
// c is the story progress ("chap1LevelsLockImages"), n the chapter counter
// ("chapUnlockcounter"), counter a category's level count ("destroylevels", ...).
#include "progress/LockChange.h"

namespace progress {

struct ExtraModeLocks {
  LockChange coinsGrab;   // chapModesLockImages[0]
  LockChange freeFlight;  // chapModesLockImages[1]
};

class LockRules {
 public:
  static constexpr int kCrazyModeEntries = 7;

  // Lock image i of the story levels sits on level i + 2, which opens once c > i.
  static constexpr bool StoryLockShown(int entry, int c) { return entry >= c; }

  // Lock image i of a category sits on its level i + 2, which opens once counter > i.
  static constexpr bool CategoryLevelLockShown(int entry, int counter) { return entry >= counter; }

  static constexpr ExtraModeLocks ExtraModes(int c, int n) {
    if ((c >= 4 && c <= 6) || n == 4 || n == 5) return {LockChange::Hide, LockChange::Keep};
    if (c < 7 && n < 4) return {LockChange::Show, LockChange::Show};
    return {LockChange::Hide, LockChange::Hide};
  }

  // Story progress that opens crazy-mode entry 0..6 (destroy .. balloon).
  static constexpr int CrazyModeEntryOpensAt(int entry) {
    constexpr int kThresholds[kCrazyModeEntries] = {2, 3, 5, 7, 8, 9, 10};
    return entry >= 0 && entry < kCrazyModeEntries ? kThresholds[entry] : 0;
  }
  // The entry's lock is hidden at this progress; below it the lock is left as it is, never
  // shown again.
  static constexpr bool CrazyModeEntryOpen(int entry, int c) {
    return entry >= 0 && entry < kCrazyModeEntries && c >= CrazyModeEntryOpensAt(entry);
  }

  // The video lock of lockable level button i stays until "LevelNoOpen" + i reads 1.
  static constexpr bool VideoLockShown(int storedFlag) { return storedFlag != 1; }

  // The lockable button index (0..29) of a level: story levels 2..10 are 0..8, then the 2nd to
  // 4th level of each category three by three. -1 for the levels that never ask for a video
  // (1, the first of each category, 39, 40) and for numbers outside 1..40.
  static constexpr int LockableButtonIndex(int level) {
    if (level >= 2 && level <= 10) return level - 2;
    if (level < 11 || level > 38) return -1;
    const int category = (level - 11) / 4;
    const int place = (level - 11) % 4;
    return place == 0 ? -1 : 9 + category * 3 + place - 1;
  }
};

}  // namespace progress
