#pragma once

namespace progress {

// The mode group a level belongs to. Story is chapter 1 (levels 1-10); the seven four-level
// categories between Destroy and Balloon make up the crazy mode, in the order of its panel.
enum class LevelCategory { Story, Destroy, Race, Rescue, Stunt, Parking, Calligraphy, Balloon, FreeFlight, CoinsGrab };

}  // namespace progress
