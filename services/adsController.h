#pragma once
// Raises the advertising placement flags from buttons and panel events: each operation stores 1
// under its flag, for the advertising layer to read. Nothing in the game reads them back.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace services {

class adsController : public platform::Component {
  COMPONENT(adsController)
 public:
  void pauseAd();      // "adss_pause"
  void levelClear();   // "adss_clear"
  void gameOver();     // "adss_gameover"
  void rewardVideo();  // "adss_rewardVideo"
};

}  // namespace services
