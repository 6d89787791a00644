/*
 * Clears the view from the cockpit by disabling the renderers around the eye while the camera is
 * active. OnEnable tests the parts of the active craft models with Encloses and records those it
 * turns off in hidden_; OnDisable turns exactly those back on. The choice is made once per
 * activation, so a model swapped in while the camera is shown is not examined.
 */
#include "flight/CockpitView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace flight {

REGISTER_COMPONENT(CockpitView) {
  t.Field("craft", &CockpitView::craft)
      .Field("instruments", &CockpitView::instruments)
      .Field("eyeClearance", &CockpitView::eyeClearance);
}

namespace {

// Tests the mesh's bounding box, not its surface, so an eye in an empty corner of the box counts
// as enclosed.
bool Encloses(platform::MeshRenderer& part, const platform::Vector3& eye, float clearance) {
  const auto& mesh = part.mesh();
  if (!mesh) return false;
  // In the part's own space, the clearance measured along each axis of its scale.
  const platform::Vector3 p = part.transform().InverseTransformPoint(eye);
  const platform::Vector3 scale = part.transform().lossyScale();
  auto within = [clearance](float v, float lo, float hi, float s) {
    // Converts the clearance to local units: 0.8 at scale 2 gives a margin of 0.4. The floor of
    // 1e-4 avoids dividing by zero on a flattened axis.
    const float margin = clearance / std::max(std::abs(s), 1e-4f);
    return v >= lo - margin && v <= hi + margin;
  };
  const platform::Vector3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
  return within(p.x, lo.x, hi.x, scale.x) && within(p.y, lo.y, hi.y, scale.y) && within(p.z, lo.z, hi.z, scale.z);
}

}  // namespace

void CockpitView::OnEnable() {
  if (instruments) instruments->SetActive(true);
  hidden_.clear();
  if (!craft) return;
  const platform::Vector3 eye = transform().position();
  for (platform::Transform* child : craft->transform().children()) {
    // Only the craft models (Craft0..Craft11): the map marker and the arrow are no cabin.
    platform::GameObject& model = child->gameObject();
    if (!model.activeSelf() || !model.name().starts_with("Craft")) continue;
    for (platform::MeshRenderer* part : model.GetComponentsInChildren<platform::MeshRenderer>()) {
      // Parts already disabled are skipped, or OnDisable would switch on something that was meant
      // to stay off.
      if (!part->enabled() || !Encloses(*part, eye, eyeClearance)) continue;
      part->SetEnabled(false);
      hidden_.emplace_back(part);
    }
  }
}

void CockpitView::OnDisable() {
  if (instruments) instruments->SetActive(false);
  for (auto& part : hidden_)
    if (part) part->SetEnabled(true);
  hidden_.clear();
}

}  // namespace flight
