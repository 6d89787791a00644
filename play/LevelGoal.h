#pragma once
// The one goal test of a level, read from its row of the level table: the contact rules use it to
// decide completion and the in-play payments to decide the completion bonus.
#include "platform/core/GameObject.h"
#include "progress/LevelTable.h"

namespace play {

class LevelGoal {
 public:
  // The shared counter a row names (the balloon counter lives with the catching levels).
  static int& CounterOf(progress::Counter counter);
  // The goal's counter condition alone; false for goals without a counter.
  static bool CounterReached(const progress::Goal& goal);
  // The level's goal holds at this contact: its counter condition (and the finished flag where
  // the row asks for it), or for goals without a counter a contact with "Finish". Free flight has
  // no goal.
  static bool Reached(const progress::LevelRow& row, const platform::GameObject* contacted);
};

}  // namespace play
