#pragma once
// One sector of a FortuneWheel: the value it shows, its weight in the draw and what happens when
// the wheel stops on it. RewardCallback's actions are called with RewardValue as their argument
// when they carry none of their own.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/SceneAction.h"

namespace platform {

class FortuneWheelSector : public Component {
  COMPONENT(FortuneWheelSector)
 public:
  Ref<GameObject> ValueTextObject;  // its Text shows RewardValue
  int RewardValue = 100;
  int Probability = 100;  // weight in the draw; 0 or less never wins
  std::vector<SceneAction> RewardCallback;

  void Awake() override;
  // Writes RewardValue into the value text.
  void ShowValue();
  void Reward();
};

}  // namespace platform
