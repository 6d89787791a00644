/*
 * Keeps a shadow disc on the ground below a target. Each LateUpdate casts a ray down, turns the
 * distance into alpha and scale through OpacityAt and ScaleAt, then lays the disc on the surface
 * and writes the alpha into its materials. Without a target, without ground in reach or at a
 * negligible alpha, the renderers are switched off and the rest is skipped.
 */
#include "presentation/BlobShadow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

namespace presentation {

using platform::Mathf;
using platform::Vector3;

REGISTER_COMPONENT(BlobShadow) {
  t.Field("target", &BlobShadow::target)
      .Field("size", &BlobShadow::size)
      .Field("maxHeight", &BlobShadow::maxHeight)
      .Field("opacity", &BlobShadow::opacity)
      .Field("lift", &BlobShadow::lift);
}

// Places the disc at once, so it does not wait at its authored position for the first LateUpdate.
void BlobShadow::Start() { LateUpdate(); }

float BlobShadow::OpacityAt(float height) const {
  if (height >= maxHeight) return 0;
  const float t = Mathf::Clamp01(height / maxHeight);
  // The square makes the shadow fade fast at first: with the defaults, height 75 gives 0.45 * 0.5
  // * 0.5 = 0.1125.
  return opacity * (1 - t) * (1 - t);
}

float BlobShadow::ScaleAt(float height) const {
  if (height >= maxHeight) return 0;
  // The disc grows towards 1.8 times its size near maxHeight; halfway up the factor is 1.4.
  return 1 + Mathf::Clamp01(height / maxHeight) * 0.8f;
}

void BlobShadow::Show(bool shown) {
  // Searches the children only when the state changes. shown_ starts as true, so the renderers are
  // expected to be enabled in the scene.
  if (shown == shown_) return;
  shown_ = shown;
  for (platform::MeshRenderer* r : gameObject().GetComponentsInChildren<platform::MeshRenderer>(true))
    r->SetEnabled(shown);
}

void BlobShadow::LateUpdate() {
  if (!target) {
    Show(false);
    return;
  }
  const Vector3 from = target->position();
  const platform::Transform* own = target.get();
  const platform::RaycastHit* ground = nullptr;
  const std::vector<platform::RaycastHit> hits =
      platform::Physics::RaycastAll(from, Vector3::down(), maxHeight, platform::Physics::AllLayers,
                                    platform::QueryTriggerInteraction::Ignore);
  for (const platform::RaycastHit& hit : hits) {
    // The ray starts at the craft itself, whose own colliders must not count as ground.
    if (hit.collider && hit.collider->transform().IsChildOf(*own)) continue;
    ground = &hit;
    break;
  }
  if (!ground) {
    Show(false);
    return;
  }
  const float alpha = OpacityAt(ground->distance);
  Show(alpha > 0.01f);
  // With the default values this cut-off is reached at a height of about 128, before maxHeight.
  if (alpha <= 0.01f) return;
  // Flat on the ground, its long side along the target's heading.
  Vector3 forward = Vector3::ProjectOnPlane(target->forward(), ground->normal);
  // A craft pointing straight along the ground normal leaves almost no heading to normalise, so
  // the world's forward axis is used.
  if (forward.sqrMagnitude() < 1e-6f) forward = Vector3::ProjectOnPlane(Vector3::forward(), ground->normal);
  transform().SetPositionAndRotation(ground->point + ground->normal * lift,
                                     platform::Quaternion::LookRotation(forward.normalized(), ground->normal));
  const float s = size * ScaleAt(ground->distance);
  transform().SetLocalScale({s, 1, s});
  for (platform::MeshRenderer* r : gameObject().GetComponentsInChildren<platform::MeshRenderer>(true)) {
    platform::Color c = r->material().color;
    c.a = alpha;
    r->material().color = c;
  }
}

}  // namespace presentation
