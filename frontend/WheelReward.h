#pragma once
// What a sector of the menu's fortune wheel pays: coins. PayCoins (a sector's RewardCallback, with
// the sector's value) adds the coins to "Coins" at once, shows "+value" for a while, counts the
// wheel panel's balance up to the new sum and plays the claim sound at the "sound" volume.
//
// Scene: on the wheel panel, with an AudioSource of its own. `rewardText` (the "+value" label,
// shown while it counts), `coinsText` (the panel's balance), `claimSound`.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/Text.h"

namespace frontend {

class WheelReward : public platform::Component {
  COMPONENT(WheelReward)
 public:
  platform::Ref<platform::Text> rewardText;
  platform::Ref<platform::Text> coinsText;
  float countUpSeconds = 1.2f;
  float rewardTextSeconds = 2.5f;
  platform::AudioClipHandle claimSound;

  void OnEnable() override;
  void Update() override;

  void PayCoins(int value);

 private:
  void ShowBalance(long long coins);

  double shownFrom_ = 0;
  double shownTo_ = 0;
  float counted_ = 0;  // seconds into the count
  bool counting_ = false;
};

}  // namespace frontend
