/*
 * Polls the calendar in Update and switches the badge only when its state differs; without a
 * calendar the badge is hidden.
 */
#include "platform/rewards/DailyRewardBadge.h"

namespace platform {

REGISTER_COMPONENT(DailyRewardBadge) {
  t.Field("calendar", &DailyRewardBadge::calendar).Field("badge", &DailyRewardBadge::badge);
}

void DailyRewardBadge::Update() {
  if (!badge) return;
  const bool waiting = calendar && calendar->CanClaim();
  if (badge->activeSelf() != waiting) badge->SetActive(waiting);
}

}  // namespace platform
