#pragma once
// Shows `badge` while the calendar has a reward waiting, so the button that opens the calendar
// can say so while the calendar itself is hidden.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/rewards/DailyRewardCalendar.h"

namespace platform {

class DailyRewardBadge : public Component {
  COMPONENT(DailyRewardBadge)
 public:
  Ref<DailyRewardCalendar> calendar;
  Ref<GameObject> badge;

  void Update() override;
};

}  // namespace platform
