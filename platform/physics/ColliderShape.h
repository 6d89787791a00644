#pragma once
// A collider's shape in its own object's space, before the object's scale. The physics world
// builds its Bullet shape from this and rebuilds it when any part changes.
#include <vector>

#include "platform/core/Vector3.h"

namespace platform {

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh, HeightField };
  Kind kind = Kind::Box;
  Vector3 center;
  Vector3 size;        // box: full extents; height field: grid extents and height range
  float radius = 0;    // sphere, capsule
  float height = 0;    // capsule, end to end
  int direction = 1;   // capsule axis: 0 x, 1 y, 2 z
  bool convex = false; // mesh
  int resolutionX = 0, resolutionZ = 0;  // height field
  unsigned revision = 0;                 // mesh and height field data
  const std::vector<Vector3>* vertices = nullptr;
  const std::vector<int>* indices = nullptr;
  const std::vector<float>* heights = nullptr;

  // Same shape, as far as the world's Bullet shape is concerned.
  bool SameAs(const ColliderShape& o) const {
    return kind == o.kind && center == o.center && size == o.size && radius == o.radius && height == o.height &&
           direction == o.direction && convex == o.convex && resolutionX == o.resolutionX &&
           resolutionZ == o.resolutionZ && revision == o.revision;
  }
};

}  // namespace platform
