#pragma once
// A calendar that pays one reward per local calendar day, going through `days` in order (and
// round again after the last). A claim is accepted once the local day has changed since the
// last claim; it adds the day's amount to the store's currencyKey and calls onClaim with the
// day's number (1-based) as argument.
//
// Safe against the clock being set back: besides the day of the last claim the store keeps the
// latest WallClock time the calendar has seen (highestTimeKey), and no claim is accepted while
// the clock reads earlier than that, so changing the date back and forth yields nothing the
// passing days would not. All its state lives in the store under its three keys.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/SceneAction.h"
#include "platform/rewards/DailyRewardDay.h"
#include "platform/ui/Button.h"

namespace platform {

class DailyRewardCalendar : public Component {
  COMPONENT(DailyRewardCalendar)
 public:
  std::vector<Ref<DailyRewardDay>> days;
  Ref<Button> claimButton;  // usable while a reward waits
  std::vector<SceneAction> onClaim;
  std::string currencyKey = "Coins";
  std::string claimsKey = "DailyRewardClaims";          // int: claims so far
  std::string lastDayKey = "DailyRewardLastDay";        // int: local day of the last claim
  std::string highestTimeKey = "DailyRewardLatestTime";  // string: latest WallClock ticks seen

  void OnEnable() override;
  void Update() override;

  // The claim button: pays the waiting reward; nothing when none waits.
  void Claim();

  bool CanClaim() const;
  // Seconds until the next claim will be accepted; 0 while one waits.
  double SecondsToNextClaim() const;
  // The number (1-based) of the day the next claim pays.
  int NextDay() const;
  int claims() const;

 private:
  std::int64_t LatestSeen() const;
  void NoteTime();
  void Refresh();
};

}  // namespace platform
