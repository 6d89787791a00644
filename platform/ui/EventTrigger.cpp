/*
 * Registers the five action lists as fields under their own names, so scene data can fill what the
 * handlers invoke.
 */
#include "platform/ui/EventTrigger.h"

namespace platform {

REGISTER_COMPONENT(EventTrigger) {
  t.Field("onPointerDown", &EventTrigger::onPointerDown)
      .Field("onPointerUp", &EventTrigger::onPointerUp)
      .Field("onPointerClick", &EventTrigger::onPointerClick)
      .Field("onPointerEnter", &EventTrigger::onPointerEnter)
      .Field("onPointerExit", &EventTrigger::onPointerExit);
}

}  // namespace platform
