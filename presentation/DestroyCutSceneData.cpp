/*
 * Start schedules DestroyIt, which removes the whole object the component sits on, not just the
 * component.
 */
#include "presentation/DestroyCutSceneData.h"

#include "platform/core/GameObject.h"

namespace presentation {

REGISTER_COMPONENT(DestroyCutSceneData) { t.Method("DestroyIt", &DestroyCutSceneData::DestroyIt); }

void DestroyCutSceneData::Start() { Invoke(&DestroyCutSceneData::DestroyIt, kLifetime); }

void DestroyCutSceneData::DestroyIt() { platform::Destroy(&gameObject()); }

}  // namespace presentation
