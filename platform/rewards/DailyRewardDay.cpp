/*
 * Fills a calendar cell from its amount and picture at Awake, then switches its marks as the
 * calendar asks.
 */
#include "platform/rewards/DailyRewardDay.h"

namespace platform {

REGISTER_COMPONENT(DailyRewardDay) {
  t.Field("unit", &DailyRewardDay::unit)
      .Field("amount", &DailyRewardDay::amount)
      .Field("picture", &DailyRewardDay::picture)
      .Field("pictureImage", &DailyRewardDay::pictureImage)
      .Field("amountText", &DailyRewardDay::amountText)
      .Field("claimedMark", &DailyRewardDay::claimedMark)
      .Field("nextMark", &DailyRewardDay::nextMark);
}

// The amount is written only here, so changing it later does not update the text.
void DailyRewardDay::Awake() {
  if (pictureImage && picture) pictureImage->sprite = picture;
  if (amountText) amountText->text = std::to_string(amount);
}

// The calendar calls this on each refresh.
void DailyRewardDay::ShowState(bool claimed, bool next) {
  if (claimedMark) claimedMark->SetActive(claimed);
  if (nextMark) nextMark->SetActive(next);
}

}  // namespace platform
