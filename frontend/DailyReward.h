#pragma once
// The game's side of the menu's daily-reward calendar: what a claimed day gives besides its coins
// (crafts on four days), the reward panel that says what was got, and the calendar's status line.
//
// OnDayClaimed(day) is the calendar's onClaim: it shows `panelReward` with the day's picture and
// the message "You got {0} {1}!" (amount and unit; in Chinese the unit is "金币"), or "You got
// {0}!" with the unit for a day without an amount; days 5, 14, 20 and 27 also write 1 under
// "BoughtCraft2", "BoughtCraft4", "BoughtCraft5" and "BoughtCraft7" unless the key already reads
// 2 or more. Whenever the panel is enabled the back key acts on "panelDailyReward".
//
// Scene: on the calendar panel, beside its DailyRewardCalendar (`calendar`); `panelReward`,
// `rewardPicture`, `rewardMessage`, `statusText`, `claimSound` (played at the "sound" volume from
// the own AudioSource).
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/rewards/DailyRewardCalendar.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace frontend {

class DailyReward : public platform::Component {
  COMPONENT(DailyReward)
 public:
  platform::Ref<platform::DailyRewardCalendar> calendar;
  platform::Ref<platform::GameObject> panelReward;
  platform::Ref<platform::Image> rewardPicture;
  platform::Ref<platform::Text> rewardMessage;
  platform::Ref<platform::Text> statusText;
  platform::AudioClipHandle claimSound;

  void OnEnable() override;
  void Update() override;

  void OnDayClaimed(int day);
  // The close button: hides the calendar; the back key then acts on the main panel again.
  void Close();
  // The reward panel's button.
  void CloseReward();

  // The craft key a day gives ("BoughtCraft5" for day 20); empty for the other days.
  static const char* CraftKeyOfDay(int day);
};

}  // namespace frontend
