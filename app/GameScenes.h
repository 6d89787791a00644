#pragma once
// The game's scene table: build index -> scene name.
#include <string>
#include <vector>

namespace contrail {

inline const std::vector<std::string>& GameScenes() {
  static const std::vector<std::string> scenes = {"health", "SceneMenu", "SceneGamePlayLevels", "Loading_Start"};
  return scenes;
}

}  // namespace contrail
