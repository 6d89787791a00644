/*
 * Decides whether a level's goal holds by comparing the counter its row names with the row's
 * limit, or by the touched object's tag when no counter is named.
 */
#include "play/LevelGoal.h"

#include "play/AllCraftCollisionControls.h"
#include "state/MissionState.h"

namespace play {

using progress::Counter;

int& LevelGoal::CounterOf(Counter counter) {
  using A = AllCraftCollisionControls;
  static int none = 0;
  switch (counter) {
    case Counter::Circle: return A::_circleCounter;
    case Counter::Stunt: return A::_stuntConter;
    case Counter::Parachute: return A::_parachuteCounter;
    case Counter::FireWater: return A::_stuntFireWater;
    case Counter::MissileHit: return A::missileHitCounter;
    case Counter::Balloon: return state::MissionState::CatchBalloons::_stuntCounter;
    case Counter::None: break;
  }
  // Callers get a writable reference, so the dummy is cleared to drop whatever was stored through
  // it.
  none = 0;
  return none;
}

bool LevelGoal::CounterReached(const progress::Goal& goal) {
  if (goal.counter == Counter::None) return false;
  const int value = CounterOf(goal.counter);
  // The limit itself counts as reached: for 5 counting up, 5 passes and 4 does not.
  return goal.countsUp ? value >= goal.reachedAt : value <= goal.reachedAt;
}

bool LevelGoal::Reached(const progress::LevelRow& row, const platform::GameObject* contacted) {
  const progress::Goal& goal = row.goal;
  // Tested first, or a goal-less row without a counter would complete on touching "Finish".
  if (goal.test == progress::GoalTest::Never) return false;
  if (goal.counter == Counter::None) return contacted && contacted->TagContains("Finish");
  if (!CounterReached(goal)) return false;
  return !goal.needsFinished || AllCraftCollisionControls::levelFinished;
}

}  // namespace play
