/*
 * Holds the points and style of a line and lists the enabled lines for ForEachLive. Points are
 * stored as given and reach world space only in WorldPositions, so a line with local points
 * follows its object.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Transform.h"

namespace platform {

// Not in an unnamed namespace, because the ForEachLive template in the header calls it.
LiveList<LineRenderer>& LiveLineRenderers() {
  static LiveList<LineRenderer> list;
  return list;
}

REGISTER_COMPONENT(LineRenderer) {
  t.Base<Renderer>()
      .Field("positions", &LineRenderer::positions)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector3::zero();
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return positions;
  std::vector<Vector3> out;
  out.reserve(positions.size());
  for (const Vector3& p : positions) out.push_back(transform().TransformPoint(p));
  return out;
}

void LineRenderer::OnEnable() { LiveLineRenderers().Add(this); }
void LineRenderer::OnDisable() { LiveLineRenderers().Remove(this); }

}  // namespace platform
