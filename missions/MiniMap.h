#pragma once
// The mini-map display of the HUD: a root object named "MiniMapDisplay" that the mission rules
// hide when a goal is reached and show again (the balloon spawner). Absent in some scenes.
#include <string_view>

namespace missions {

class MiniMap {
 public:
  static constexpr std::string_view kName = "MiniMapDisplay";
  static void Show();
  static void Hide();
};

}  // namespace missions
