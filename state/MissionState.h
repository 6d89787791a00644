#pragma once
// The class-wide fields of the mission actors, under their classes' own names: the level clock
// (TimeCountDown), the race flags (EnemyCraftRacing, WayPointMovmentAI), the lost-item flag
// (DestroySelf), the catch counter (CatchBalloons), the missile and water latches (MissileMove,
// WaterMoveTowardsFire) and the forward sensor's counter (SpikeBallKillersFourthLevel). The
// classes publish them as references.
namespace state {

struct MissionState {
  struct TimeCountDown {
    // Seconds left on the level clock; only the start of a timed level sets it.
    static inline float _countDownTimeLeft = 0;
  };
  struct EnemyCraftRacing {
    // The race is decided: by the first opponent at a finish line or by the player's finish.
    static inline bool finishtrue = false;
  };
  struct WayPointMovmentAI {
    // An opponent of the race levels has reached the finish line.
    static inline bool finishtrue = false;
  };
  struct DestroySelf {
    // An item was lost on the ground; consumed by the craft's contact rules.
    static inline bool parachuteWasted = false;
    // A loss is being processed: further ground contacts are ignored.
    static inline bool controlTrigger = false;
  };
  struct CatchBalloons {
    // Catches still needed in the balloon level being played.
    static inline int _stuntCounter = 0;
  };
  struct MissileMove {
    // A missile hit is being handled; every new missile clears it.
    static inline bool activeAgain = false;
  };
  struct SpikeBallKillersFourthLevel {
    static inline int spikeBallCounter = 0;   // targets still to destroy
    static inline bool controlUpdate = false; // a detection is being processed
  };
  struct WaterMoveTowardsFire {
    // A water load has hit a fire since the last load started.
    static inline bool infoOfCollisionOfWaterwithFire = false;
  };

  static void Reset();
};

}  // namespace state
