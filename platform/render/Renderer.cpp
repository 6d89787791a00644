/*
 * Registers the renderer base with its material as a scene field.
 */
#include "platform/render/Renderer.h"

namespace platform {

REGISTER_COMPONENT(Renderer) { t.Field("material", &Renderer::material_); }

}  // namespace platform
