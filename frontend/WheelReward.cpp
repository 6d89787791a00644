/*
 * Adds a prize to the stored coins at once, then animates only the display. PayCoins records the
 * old and new balance and starts the count; Update moves the shown number between them and ends
 * the count; OnEnable drops an unfinished count and shows the stored balance.
 */
#include "frontend/WheelReward.h"

#include <cmath>
#include <string>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/store/SaveStore.h"
#include "progress/PlayerTexts.h"
#include "progress/StoreKeys.h"

namespace frontend {

namespace keys = progress::keys;

REGISTER_COMPONENT(WheelReward) {
  t.Field("rewardText", &WheelReward::rewardText)
      .Field("coinsText", &WheelReward::coinsText)
      .Field("countUpSeconds", &WheelReward::countUpSeconds)
      .Field("rewardTextSeconds", &WheelReward::rewardTextSeconds)
      .Field("claimSound", &WheelReward::claimSound)
      .Method("PayCoins", &WheelReward::PayCoins);
}

void WheelReward::OnEnable() {
  counting_ = false;
  if (rewardText) rewardText->gameObject().SetActive(false);
  ShowBalance(platform::SaveStore::Get().GetInt(keys::Coins));
}

void WheelReward::PayCoins(int value) {
  platform::SaveStore& store = platform::SaveStore::Get();
  const int before = store.GetInt(keys::Coins);
  // Stored before the count starts: leaving during the count loses nothing.
  store.SetInt(keys::Coins, before + value);
  if (rewardText) {
    std::string words(progress::PlayerTexts::Get("wheel_reward").Pick(store.GetString(keys::lang)));
    const size_t at = words.find("{0}");
    if (at != std::string::npos) words.replace(at, 3, std::to_string(value));
    rewardText->text = words;
    rewardText->gameObject().SetActive(true);
  }
  // A payment during a running count restarts it from the stored balance, which already includes
  // the earlier prize.
  shownFrom_ = before;
  shownTo_ = static_cast<double>(before) + value;
  counted_ = 0;
  counting_ = true;
  auto* source = GetComponent<platform::AudioSource>();
  if (source && claimSound) source->PlayOneShot(claimSound, store.GetFloat(keys::sound));
}

void WheelReward::Update() {
  if (!counting_) return;
  // Unscaled time keeps the count running while the game's time scale is 0.
  counted_ += platform::Time::unscaledDeltaTime();
  // From 100 with a prize of 50, 0.6 s of a 1.2 s count gives t = 0.5 and shows 125. A zero
  // duration jumps to the end instead of dividing by it.
  const float t = countUpSeconds > 0 ? platform::Mathf::Clamp01(counted_ / countUpSeconds) : 1;
  ShowBalance(std::llround(shownFrom_ + (shownTo_ - shownFrom_) * t));
  // Waits for the longer of the two times, so neither the label nor the count is cut short.
  if (counted_ >= rewardTextSeconds && counted_ >= countUpSeconds) {
    counting_ = false;
    if (rewardText) rewardText->gameObject().SetActive(false);
  }
}

void WheelReward::ShowBalance(long long coins) {
  if (coinsText) coinsText->text = std::to_string(coins);
}

}  // namespace frontend
