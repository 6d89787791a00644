/*
 * Sends one event per tap, with the level number as parameter name and 1 as its value.
 */
#include "frontend/CustomEventLevels.h"

#include "platform/host/Analytics.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace frontend {

REGISTER_COMPONENT(CustomEventLevels) { t.Method("TapOnButton", &CustomEventLevels::TapOnButton); }

void CustomEventLevels::TapOnButton() {
  // Read at the tap, so the level must be stored before this runs.
  const int level = platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen);
  platform::Analytics::CustomEvent("Level_NEW", {{std::to_string(level), 1}});
}

}  // namespace frontend
