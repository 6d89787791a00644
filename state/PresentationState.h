#pragma once
// The cut-scene hand-over flags (AllCutScenesScript) and the cut-scene projectiles' hit latch
// (CutScenesMissileMove), published there under their own names.
namespace state {

struct PresentationState {
  static inline bool fadeInOutInfo = false;         // a cut-scene has ended
  static inline bool part_1_FadeInOutInfo = false;  // the first part of a two-part intro has ended

  struct CutScenesMissileMove {
    static inline bool activeAgain = false;  // a hit is being handled
  };

  static void Reset();
};

}  // namespace state
