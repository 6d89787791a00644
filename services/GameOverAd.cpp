/*
 * Stores a plain 1, so repeated starts before AdvertPlacements::TakeRaised runs merge into one
 * request.
 */
#include "services/GameOverAd.h"

#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace services {

REGISTER_COMPONENT(GameOverAd) {}

void GameOverAd::Start() { platform::SaveStore::Get().SetInt(progress::keys::adss_clear, 1); }

}  // namespace services
