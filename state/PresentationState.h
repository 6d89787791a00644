#pragma once
// The cut-scene hand-over flags (AllCutScenesScript), published there under their own names.
namespace state {

struct PresentationState {
  static inline bool fadeInOutInfo = false;         // a cut-scene has ended
  static inline bool part_1_FadeInOutInfo = false;  // the first part of a two-part intro has ended

  static void Reset();
};

}  // namespace state
