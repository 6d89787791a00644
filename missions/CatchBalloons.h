#pragma once
// The balloon levels 35-38. Only the shared catch counter lives here so far: the in-play payments
// read it; the spawner and its contact rules come with the balloon levels.
namespace missions {

class CatchBalloons {
 public:
  // Catches still needed in the balloon level being played.
  static inline int _stuntCounter = 0;
};

}  // namespace missions
