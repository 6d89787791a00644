#pragma once
// Picks an index with probability proportional to its weight. A draw is an integer from 1 to
// the sum of the weights, both ends included; the first index whose running sum reaches the draw
// wins, so index i owns exactly weights[i] of the possible draws. Weights of 0 or less never win.
#include <vector>

#include "platform/core/Random.h"

namespace platform {

class WeightedDraw {
 public:
  // The sum of the positive weights (the number of possible draws).
  static long long Total(const std::vector<int>& weights);
  // The index that owns a draw in 1..Total; -1 for a draw outside that range.
  static int IndexOf(const std::vector<int>& weights, long long draw);
  // A fresh draw from random; -1 when no weight is positive.
  static int Pick(const std::vector<int>& weights, RandomSource& random);
};

}  // namespace platform
