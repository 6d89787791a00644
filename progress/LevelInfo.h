#pragma once
// The catalogue's name for a row of the level table.
#include "progress/LevelTable.h"

namespace progress {

using LevelInfo = LevelRow;

}  // namespace progress
