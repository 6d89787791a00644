/*
 * Shows the sector's value at Awake and passes that value to the reward actions when the wheel
 * lands.
 */
#include "platform/rewards/FortuneWheelSector.h"

#include <string>

#include "platform/ui/Text.h"

namespace platform {

REGISTER_COMPONENT(FortuneWheelSector) {
  t.Field("ValueTextObject", &FortuneWheelSector::ValueTextObject)
      .Field("RewardValue", &FortuneWheelSector::RewardValue)
      .Field("Probability", &FortuneWheelSector::Probability)
      .Field("RewardCallback", &FortuneWheelSector::RewardCallback);
}

void FortuneWheelSector::Awake() { ShowValue(); }

// Call again after changing RewardValue; a missing object or Text is skipped.
void FortuneWheelSector::ShowValue() {
  if (!ValueTextObject) return;
  if (auto* text = ValueTextObject->GetComponent<Text>()) text->text = std::to_string(RewardValue);
}

void FortuneWheelSector::Reward() { InvokeAll(RewardCallback, RewardValue); }

}  // namespace platform
