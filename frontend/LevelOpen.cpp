/*
 * Asks the host bridge for a video and activates `obj` from its callback.
 */
#include "frontend/LevelOpen.h"

#include "platform/core/GameObject.h"
#include "services/Constant.h"

namespace frontend {

REGISTER_COMPONENT(LevelOpen) { t.Field("obj", &LevelOpen::obj).Method("OpenGameObj", &LevelOpen::OpenGameObj); }

void LevelOpen::OpenGameObj() {
  services::Constant* bridge = services::Constant::instance;
  if (!bridge) return;
  // The callback holds this reference, not `this`, so it does not need the component itself.
  platform::Ref<platform::GameObject> target = obj;
  bridge->openVideo([target] {
    if (target) target->SetActive(true);
  });
}

}  // namespace frontend
