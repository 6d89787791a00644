#pragma once
// The briefing-accepted flag of the level intro: set when the player accepts the briefing and
// cleared one second later. It lives here, below the level-play code that owns it, because the
// in-play hints read it; the intro component sets and clears this one field.

namespace progress {

struct BriefingFlag {
  static inline bool infoOfFadeAcceptCross = false;
};

}  // namespace progress
