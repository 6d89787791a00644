/*
 * Registers the scene fields shared by graphics; tint is not among them.
 */
#include "platform/ui/Graphic.h"

namespace platform {

REGISTER_COMPONENT(Graphic) { t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget); }

}  // namespace platform
