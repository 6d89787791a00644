#pragma once
// The shoulder insignia that a pilot rank earns: rank 4 gives insignia 1, then every further four
// ranks one more, up to insignia 10 at ranks 37..40. Ranks 1..3 and above 40 give none (0).
namespace play {

class RankInsignia {
 public:
  static constexpr int ForRank(int rank) {
    if (rank < 4 || rank > 40) return 0;
    if (rank == 4) return 1;
    return (rank - 1) / 4 + 1;
  }
};

}  // namespace play
