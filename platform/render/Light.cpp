/*
 * Keeps the enabled lights in a shared list and picks the first active one as the sun.
 */
#include "platform/render/Light.h"

#include "platform/core/Transform.h"
#include "platform/render/LiveList.h"

namespace platform {
namespace {
LiveList<Light>& Lights() {
  static LiveList<Light> list;
  return list;
}
}  // namespace

REGISTER_COMPONENT(Light) { t.Field("color", &Light::color).Field("intensity", &Light::intensity); }

Vector3 Light::direction() const { return transform().forward(); }

Light* Light::sun() {
  Light* found = nullptr;
  Lights().ForEach([&](Light& l) {
    // ForEach cannot stop early, so this check keeps later lights from replacing the first.
    if (!found) found = &l;
  });
  return found;
}

void Light::OnEnable() { Lights().Add(this); }
void Light::OnDisable() { Lights().Remove(this); }

}  // namespace platform
