#pragma once
// A terrain surface over a regular grid in the object's local x-z plane: it spans (0, 0) to
// (size.x, size.z); heights[z * resolutionX + x] is a fraction (0..1) of size.y. Each grid cell
// is split into two triangles along the diagonal from (x, z + 1) to (x + 1, z).
#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

class HeightFieldCollider : public Collider {
  COMPONENT(HeightFieldCollider)
 public:
  int resolutionX = 0;
  int resolutionZ = 0;
  Vector3 size = {1, 1, 1};
  std::vector<float> heights;

  // Takes resX * resZ heights (each resolution at least 2); anything else is reported and ignored.
  void SetHeights(int resX, int resZ, std::vector<float> heights, Vector3 size);
  // Height of the surface above the object's origin at the world point's x and z, in world units
  // (0 outside the grid), as a typical terrain reports it.
  float SampleHeight(Vector3 world) const;
  ColliderShape shape() const override;
  bool valid() const;

 private:
  unsigned revision_ = 0;
};

}  // namespace platform
