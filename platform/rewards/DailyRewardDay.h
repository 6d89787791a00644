#pragma once
// One day of a DailyRewardCalendar: what it pays (an amount of a unit, with a picture) and its
// cell's marks, which the calendar switches: claimedMark on days already claimed in this round,
// nextMark on the day the next claim pays.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace platform {

class DailyRewardDay : public Component {
  COMPONENT(DailyRewardDay)
 public:
  std::string unit;
  int amount = 0;
  SpriteHandle picture;
  Ref<Image> pictureImage;  // shows picture
  Ref<Text> amountText;     // shows amount
  Ref<GameObject> claimedMark;
  Ref<GameObject> nextMark;

  void Awake() override;
  void ShowState(bool claimed, bool next);
};

}  // namespace platform
