/*
 * Passes `namber` to the host bridge each time the component is enabled; without a bridge nothing
 * is sent.
 */
#include "frontend/ChangeSceneManager.h"

#include "services/Constant.h"

namespace frontend {

REGISTER_COMPONENT(ChangeSceneManager) { t.Field("namber", &ChangeSceneManager::namber); }

void ChangeSceneManager::OnEnable() {
  if (services::Constant* bridge = services::Constant::instance) bridge->changeState(namber);
}

}  // namespace frontend
