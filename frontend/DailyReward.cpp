/*
 * Runs the daily-reward panel around the calendar component. Update rewrites the status line each
 * frame, as ready or as a countdown, while OnDayClaimed records a craft, if the day has one, and
 * then fills and shows the reward panel. No coins are added here. OnEnable and Close keep the
 * shared MobileBackButton::currenpanel in step with the panel on show.
 */
#include "frontend/DailyReward.h"

#include <string>

#include "frontend/MobileBackButton.h"
#include "frontend/PanelHelpers.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/rewards/CountdownText.h"
#include "platform/store/SaveStore.h"
#include "progress/PlayerTexts.h"
#include "progress/StoreKeys.h"

namespace frontend {

namespace keys = progress::keys;

REGISTER_COMPONENT(DailyReward) {
  t.Field("calendar", &DailyReward::calendar)
      .Field("panelReward", &DailyReward::panelReward)
      .Field("rewardPicture", &DailyReward::rewardPicture)
      .Field("rewardMessage", &DailyReward::rewardMessage)
      .Field("statusText", &DailyReward::statusText)
      .Field("claimSound", &DailyReward::claimSound)
      .Method("OnDayClaimed", &DailyReward::OnDayClaimed)
      .Method("Close", &DailyReward::Close)
      .Method("CloseReward", &DailyReward::CloseReward);
}

namespace {

// Replaces the first {0} with a, then the first {1} with b; a missing mark is skipped. "You got
// {0} {1}!" with "50" and "coins" becomes "You got 50 coins!". With b left out, a {1} is erased.
std::string Fill(std::string_view pattern, const std::string& a, const std::string& b = {}) {
  std::string out(pattern);
  for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{0}", a}, {"{1}", b}}) {
    const size_t at = out.find(mark);
    if (at != std::string::npos) out.replace(at, mark.size(), value);
  }
  return out;
}

// Read from the store at each use, so a language change reaches the status line on the next
// Update.
std::string Lang() { return platform::SaveStore::Get().GetString(keys::lang); }

}  // namespace

const char* DailyReward::CraftKeyOfDay(int day) {
  switch (day) {
    case 5: return "BoughtCraft2";
    case 14: return "BoughtCraft4";
    case 20: return "BoughtCraft5";
    case 27: return "BoughtCraft7";
    // Empty rather than null, because OnDayClaimed builds a std::string from the result.
    default: return "";
  }
}

void DailyReward::OnEnable() {
  MobileBackButton::currenpanel = "panelDailyReward";
  // The back key may have closed the calendar over an unread reward panel.
  panels::Hide(panelReward);
}

void DailyReward::Update() {
  if (!statusText || !calendar) return;
  const std::string lang = Lang();
  if (calendar->CanClaim()) {
    statusText->text = std::string(progress::PlayerTexts::Get("daily_reward_ready").Pick(lang));
  } else {
    const std::string left = platform::CountdownText::Format("{0:00}:{1:00}:{2:00}", calendar->SecondsToNextClaim());
    statusText->text = Fill(progress::PlayerTexts::Get("daily_reward_wait").Pick(lang), left);
  }
}

void DailyReward::OnDayClaimed(int day) {
  // Days count from 1 and the list from 0: day 5 reads days[4], and day 0 or a day past the end is
  // ignored.
  if (!calendar || day < 1 || day > static_cast<int>(calendar->days.size())) return;
  const platform::DailyRewardDay* reward = calendar->days[day - 1].get();
  if (!reward) return;
  platform::SaveStore& store = platform::SaveStore::Get();
  const std::string craftKey = CraftKeyOfDay(day);
  // Done before any display work, so the craft is recorded even if the picture or text is unset. A
  // stored 0 becomes 1, while a 2 stays, so claiming again can't lower it.
  if (!craftKey.empty() && store.GetInt(craftKey) < 2) store.SetInt(craftKey, 1);

  panels::Show(panelReward);
  if (rewardPicture && reward->picture) rewardPicture->sprite = reward->picture;
  if (rewardMessage) {
    const std::string lang = Lang();
    // A day without an amount names its unit alone, as for a craft.
    if (reward->amount < 1) {
      rewardMessage->text = Fill(progress::PlayerTexts::Get("daily_reward_got").Pick(lang), reward->unit);
    } else {
      // Chinese swaps in the translated word for coins whatever the unit is; other languages show
      // the unit as the calendar holds it.
      const std::string unit = lang == "zh" ? std::string(progress::PlayerTexts::Get("daily_reward_coins").zh)
                                            : reward->unit;
      rewardMessage->text =
          Fill(progress::PlayerTexts::Get("daily_reward_got_amount").Pick(lang), std::to_string(reward->amount), unit);
    }
  }
  auto* source = GetComponent<platform::AudioSource>();
  if (source && claimSound) source->PlayOneShot(claimSound, store.GetFloat(keys::sound));
}

void DailyReward::Close() {
  // Hidden separately, so that closing the calendar doesn't leave an unread reward marked as
  // shown.
  panels::Hide(panelReward);
  gameObject().SetActive(false);
  MobileBackButton::currenpanel = "panelMainMenu";
}

// The calendar stays open and currenpanel is unchanged, so the back key still acts on the
// calendar.
void DailyReward::CloseReward() { panels::Hide(panelReward); }

}  // namespace frontend
