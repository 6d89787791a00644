#pragma once
// Upward-only progress writes made when a level's goal is reached: the story counter and the
// level and completion counters of a category. Callers pass the copies they read from the store
// when they started; repeating a call with the same copies writes the same values again, so a
// goal that is checked on every contact raises each counter at most once per level played.
#include <string_view>

namespace play {

class LevelProgress {
 public:
  // Story progress k: "chap1LevelsLockImages" = k when the copy is not above k (the copy follows).
  static void Story(int& chapter1LevelUnlock, int k);

  struct Category {
    std::string_view levelsKey;      // "stuntlevels", ...
    std::string_view completionKey;  // "stuntcompletion", ...
    int boundOffset;                 // "chapUnlockcounter" is raised only while it is <= k + this
  };
  // The category rule (stunt, parking, calligraphy, destroy, rescue): level key = k if its copy <= k; completion key = k
  // if its copy <= k and, with that write only, "chapUnlockcounter" = its copy + 1 while the copy
  // is <= k + the category's bound offset.
  static void CategoryLevel(const Category& category, int levelsCopy, int completionCopy, int chapUnlockCopy, int k);

  static constexpr int kRaceBoundOffset = 3;
  static const Category stunt;
  static const Category parking;
  static const Category calligraphy;
  static const Category balloon;
  static const Category destroy;  // bound k - 1
  static const Category rescue;   // "waterrescue" / "waterrescuecompletion", bound k + 7
};

}  // namespace play
