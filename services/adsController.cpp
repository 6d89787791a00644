/*
 * Each method writes 1 to its own key in the save store; a repeated call writes the same 1, so a
 * flag tells that its event has happened, not how often, and nothing here sets it back.
 */
#include "services/adsController.h"

#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace services {

namespace keys = progress::keys;

REGISTER_COMPONENT(adsController) {
  t.Method("pauseAd", &adsController::pauseAd)
      .Method("levelClear", &adsController::levelClear)
      .Method("gameOver", &adsController::gameOver)
      .Method("rewardVideo", &adsController::rewardVideo);
}

void adsController::pauseAd() { platform::SaveStore::Get().SetInt(keys::adss_pause, 1); }
void adsController::levelClear() { platform::SaveStore::Get().SetInt(keys::adss_clear, 1); }
void adsController::gameOver() { platform::SaveStore::Get().SetInt(keys::adss_gameover, 1); }
void adsController::rewardVideo() { platform::SaveStore::Get().SetInt(keys::adss_rewardVideo, 1); }

}  // namespace services
