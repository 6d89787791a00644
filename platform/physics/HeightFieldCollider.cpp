/*
 * Holds a grid of heights, accepts new ones only in a matching count, and samples the surface at a
 * point. Values run along x first, then z. SetHeights raises revision_, and shape() passes that on
 * so the physics world notices new data without comparing heights.
 */
#include "platform/physics/HeightFieldCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

REGISTER_COMPONENT(HeightFieldCollider) {
  t.Base<Collider>()
      .Field("resolutionX", &HeightFieldCollider::resolutionX)
      .Field("resolutionZ", &HeightFieldCollider::resolutionZ)
      .Field("size", &HeightFieldCollider::size)
      .Field("heights", &HeightFieldCollider::heights);
}

void HeightFieldCollider::SetHeights(int resX, int resZ, std::vector<float> values, Vector3 extent) {
  // The product is taken in 64 bits because 50000 x 50000 would overflow an int. Rejected input
  // leaves the old field in place.
  if (resX < 2 || resZ < 2 || static_cast<long long>(values.size()) != static_cast<long long>(resX) * resZ) {
    Log::Error("physics: '" + gameObject().Path() + "': a height field needs at least 2 x 2 heights and exactly " +
               "resX * resZ of them; got " + std::to_string(values.size()) + " for " + std::to_string(resX) + " x " +
               std::to_string(resZ));
    return;
  }
  resolutionX = resX;
  resolutionZ = resZ;
  heights = std::move(values);
  size = extent;
  ++revision_;
}

bool HeightFieldCollider::valid() const {
  return resolutionX >= 2 && resolutionZ >= 2 &&
         static_cast<long long>(heights.size()) == static_cast<long long>(resolutionX) * resolutionZ;
}

float HeightFieldCollider::SampleHeight(Vector3 world) const {
  if (!valid() || size.x <= 0 || size.z <= 0) return 0;
  const Vector3 local = transform().InverseTransformPoint(world) - center;
  // With size 10 and 5 samples, x = 3 gives 3 / 10 * 4 = 1.2: cell 1, a fifth of the way across.
  const float gx = local.x / size.x * (resolutionX - 1);
  const float gz = local.z / size.z * (resolutionZ - 1);
  if (gx < 0 || gz < 0 || gx > resolutionX - 1 || gz > resolutionZ - 1) return 0;
  // On the far edge gx is 4, so the cell is held at 3 with fx = 1 and x + 1 stays inside the grid.
  const int x = std::min(static_cast<int>(gx), resolutionX - 2);
  const int z = std::min(static_cast<int>(gz), resolutionZ - 2);
  const float fx = gx - x, fz = gz - z;
  auto h = [&](int i, int k) { return heights[static_cast<size_t>(k) * resolutionX + i]; };
  // The same two triangles per cell as the collision surface.
  float fraction;
  if (fx + fz <= 1) fraction = h(x, z) + fx * (h(x + 1, z) - h(x, z)) + fz * (h(x, z + 1) - h(x, z));
  else fraction = h(x + 1, z + 1) + (1 - fx) * (h(x, z + 1) - h(x + 1, z + 1)) + (1 - fz) * (h(x + 1, z) - h(x + 1, z + 1));
  return (center.y + fraction * size.y) * transform().lossyScale().y;
}

ColliderShape HeightFieldCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::HeightField;
  s.center = center;
  s.size = size;
  s.resolutionX = resolutionX;
  s.resolutionZ = resolutionZ;
  // Heights set by a scene file or directly count as a change by their number.
  s.revision = revision_ * 2654435761u + static_cast<unsigned>(heights.size());
  // Points to the member itself, so the shape must not outlive this collider.
  s.heights = &heights;
  return s;
}

}  // namespace platform
