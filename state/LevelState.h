#pragma once
// The shared state of level play: one copy per running game, kept across scene loads. The
// components that own a field publish it under its own name (AllCraftCollisionControls::
// levelFinished, ThreeTwoOneGoRace::goForRace, CheckForAirCraft::_CheckedCraftInSceneActive)
// as a reference into this home, and set it where their rules say; Reset gives a fresh game.
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace state {

// Why a level failed, for the failed panel.
enum class FailureCause { None, Crash, TimeOut, Fuel, LostItems, RaceLost };

struct LevelState {
  // The contact rules (AllCraftCollisionControls).
  static inline bool levelFinished = false;
  static inline bool levelFailed = false;
  static inline bool infoCrashOfCraft = false;   // crashed or stopped: engine sound and spawners stop
  // Why the level failed: the first cause noted while the level is still open wins, so a
  // crash that runs the clock out stays a crash.
  static inline FailureCause failureCause = FailureCause::None;
  static void NoteFailure(FailureCause cause) {
    if (failureCause == FailureCause::None && !levelFinished && !levelFailed) failureCause = cause;
  }
  // The level is over, or the craft is down: the clock stops, and nothing pauses over it.
  static bool LevelOver() { return levelFinished || levelFailed || infoCrashOfCraft; }
  static inline int _circleCounter = 0;          // rings still to fly through
  static inline int _stuntConter = 0;            // stunts, rescues or stars still to take; coins taken
  static inline int _parachuteCounter = 0;       // items caught
  static inline int _parachuteWasted = 0;        // items that may still be lost
  static inline int _stuntFireWater = 0;         // water loads still to pick up
  static inline int missileHitCounter = 0;       // targets still to hit
  static inline bool misswaterinfoFireThrow = false;  // asks for the follow-the-arrow message
  static inline bool infoAboutLevel7SGS = false;      // the closing show has begun
  static inline platform::Ref<platform::GameObject> InstantiatedObjChckPnt;  // last free-flight checkpoint
  // The race start (ThreeTwoOneGoRace): the count has reached "Go".
  static inline bool goForRace = false;
  // Set-up (CheckForAirCraft): the craft number whose model is shown.
  static inline int _CheckedCraftInSceneActive = 0;

  static void Reset();
};

}  // namespace state
