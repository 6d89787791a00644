#include "flight/CameraClearance.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace flight {

using platform::Vector3;

REGISTER_COMPONENT(CameraClearance) {
  t.Field("target", &CameraClearance::target)
      .Field("radius", &CameraClearance::radius)
      .Field("lookHeight", &CameraClearance::lookHeight)
      .Field("groundClearance", &CameraClearance::groundClearance);
}

namespace {
constexpr float kProbeHeight = 3000;  // the ground is looked for from this far above the camera
}

void CameraClearance::OnEnable() { hasRest_ = false; }

bool CameraClearance::IsTarget(const platform::Transform* t) const {
  return t && target && t->IsChildOf(target->transform());
}

Vector3 CameraClearance::Clear(Vector3 from, Vector3 wanted) const {
  using platform::Physics;
  using platform::QueryTriggerInteraction;
  Vector3 at = wanted;
  const Vector3 line = wanted - from;
  const float length = line.magnitude();
  if (length > 1e-3f) {
    const Vector3 direction = line / length;
    // The nearest hit that is not the craft itself: the sweep starts inside the craft's box,
    // which is not reported, but wings and wheels may be.
    platform::RaycastHit hit;
    Vector3 start = from;
    float travelled = 0;
    for (int tries = 0; tries < 4; ++tries) {
      if (!Physics::SphereCast(start, radius, direction, hit, length - travelled, Physics::AllLayers,
                               QueryTriggerInteraction::Ignore))
        break;
      const platform::Transform* hitTransform = hit.collider ? &hit.collider->transform() : hit.transform;
      if (!IsTarget(hitTransform) && !IsTarget(hit.transform)) {
        at = from + direction * (travelled + hit.distance);
        break;
      }
      // Past this part of the craft, and on.
      travelled += hit.distance + radius * 2;
      if (travelled >= length) break;
      start = from + direction * travelled;
    }
  }
  // Never below the ground (or a roof) under the camera.
  for (const platform::RaycastHit& below : Physics::RaycastAll(at + Vector3::up() * kProbeHeight, -Vector3::up(),
                                                               kProbeHeight * 2, Physics::AllLayers,
                                                               QueryTriggerInteraction::Ignore)) {
    const platform::Transform* hitTransform = below.collider ? &below.collider->transform() : below.transform;
    if (IsTarget(hitTransform) || IsTarget(below.transform)) continue;
    if (at.y < below.point.y + groundClearance) at.y = below.point.y + groundClearance;
    break;
  }
  return at;
}

void CameraClearance::LateUpdate() {
  if (!target) return;
  platform::Transform& me = transform();
  // Back to where the rig wants it: a camera that keeps its offset on its rig is where this put
  // it last frame and goes back to its offset; one its rig has moved since (the orbit camera),
  // or that was detached (the crash camera), starts from there.
  if (hasRest_ && (me.localPosition() - lastSet_).sqrMagnitude() < 1e-10f)
    me.SetLocalPosition(restLocal_);
  else
    restLocal_ = me.localPosition();
  hasRest_ = true;
  const Vector3 from = target->transform().position() + Vector3::up() * lookHeight;
  const Vector3 wanted = me.position();
  const Vector3 at = Clear(from, wanted);
  if ((at - wanted).sqrMagnitude() > 1e-8f) me.SetPosition(at);
  lastSet_ = me.localPosition();
}

}  // namespace flight
