#pragma once
// Turns the time left on the level clock into a stored star count (0..3) that only ever grows.
// Mission components keep an in-memory copy of each level's stars; the rule updates that copy
// and writes the level's key "starl" + N together.
#include <string_view>

namespace play {

class StarRule {
 public:
  // Thresholds in seconds left: one star below `oneBelow`, two from `twoFrom` to `twoTo`
  // (inclusive), three from `threeFrom`. A time strictly between `twoTo` and `threeFrom` writes
  // nothing.
  struct Thresholds {
    float oneBelow;
    float twoFrom;
    float twoTo;
    float threeFrom;
  };
  static constexpr Thresholds A{30, 30, 40, 60};
  static constexpr Thresholds B{5, 5, 10, 15};

  // Applies the rule to `stars` (the in-memory copy) with time left t; when it changes the
  // count, writes it under `key` as well. Returns the count written, or 0 when nothing was.
  static int Apply(std::string_view key, int& stars, float t, const Thresholds& set);
  // The same on the level's own key, "starl" + level.
  static int ApplyToLevel(int level, int& stars, float t, const Thresholds& set);
};

}  // namespace play
