#pragma once
// The coin levels 10 and 40, on the player craft: every 10 s (first after 20 s) one of the
// templates (a coin, a fuel can, a bird, ...) appears ahead of the craft, 300 units ahead in
// level 10 and 450 in level 40, turned as the craft is, while the craft flies with the throttle
// open. Taking coins and fuel and hitting birds is the craft's contact rules' business.
//
// Scene: `fuelCoinsBird` (templates, at least one; each carries DestroySelf).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector3.h"

namespace missions {

class LevelCoinsCollection : public platform::Component {
  COMPONENT(LevelCoinsCollection)
 public:
  std::vector<platform::Ref<platform::GameObject>> fuelCoinsBird;
  platform::Vector3 playerPosition;
  int levelNoOpen = 0;

  void Start() override;
  void Update() override;
  void InstantiateOneByOneRandom();

  // How far ahead of the craft a level spawns (0: the level does not spawn).
  static float SpawnDistance(int level);
};

}  // namespace missions
