/*
 * Picks an index with a chance proportional to its weight, by drawing a number from 1 to the total
 * and finding where the running sum reaches it.
 */
#include "platform/rewards/WeightedDraw.h"

#include <climits>

namespace platform {

long long WeightedDraw::Total(const std::vector<int>& weights) {
  long long total = 0;
  for (int w : weights)
    if (w > 0) total += w;
  return total;
}

// For weights 10, 0, 30, draws 1 to 10 give index 0 and 11 to 40 give index 2. A draw outside 1 to
// the total gives -1.
int WeightedDraw::IndexOf(const std::vector<int>& weights, long long draw) {
  if (draw < 1) return -1;
  long long running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    running += weights[i];
    if (running >= draw) return static_cast<int>(i);
  }
  return -1;
}

int WeightedDraw::Pick(const std::vector<int>& weights, RandomSource& random) {
  const long long total = Total(weights);
  if (total <= 0) return -1;
  // Sums beyond the int range are drawn from two halves of 32-bit outputs.
  long long draw;
  if (total <= INT_MAX) {
    draw = random.IntInclusive(1, static_cast<int>(total));
  } else {
    const unsigned long long wide = (static_cast<unsigned long long>(random.NextUInt()) << 32) | random.NextUInt();
    draw = static_cast<long long>(wide % static_cast<unsigned long long>(total)) + 1;
  }
  return IndexOf(weights, draw);
}

}  // namespace platform
