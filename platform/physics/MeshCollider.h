#pragma once
// A triangle mesh given by code (terrain and prop generators). Non-convex meshes collide only as
// static or kinematic colliders; under a moving rigid body the convex hull is used instead.
#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

class MeshCollider : public Collider {
  COMPONENT(MeshCollider)
 public:
  bool convex = false;

  // Three indices per triangle into vertices (local space).
  void SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  ColliderShape shape() const override;

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> indices_;
  unsigned revision_ = 0;
};

}  // namespace platform
