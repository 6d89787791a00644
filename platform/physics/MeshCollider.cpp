/*
 * Stores a triangle mesh handed over by code and describes it to the physics side as a
 * ColliderShape. The shape points at the stored arrays, and the revision number tells one set of
 * triangles from the next.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

REGISTER_COMPONENT(MeshCollider) { t.Base<Collider>().Field("convex", &MeshCollider::convex); }

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices) {
  const int count = static_cast<int>(vertices.size());
  // Drops a trailing partial triangle: 7 indices keep 6.
  size_t kept = indices.size() - indices.size() % 3;
  for (size_t i = 0; i < kept; ++i) {
    if (indices[i] < 0 || indices[i] >= count) {
      // Cuts back to the start of the triangle with the bad index, dropping all later ones too: a
      // bad index at i = 7 keeps 6, which is two triangles.
      kept = i - i % 3;
      break;
    }
  }
  if (kept != indices.size())
    Log::Warning("physics: '" + gameObject().Path() + "': mesh collider keeps " + std::to_string(kept / 3) +
                 " of its triangles; the rest have missing or out-of-range indices");
  indices.resize(kept);
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  // Counts up on every call, even when the new triangles equal the old.
  ++revision_;
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.center = center;
  s.convex = convex;
  s.revision = revision_;
  // These pointers are borrowed: they last only as long as this collider, and the next
  // SetTriangles changes what they show.
  s.vertices = &vertices_;
  s.indices = &indices_;
  return s;
}

}  // namespace platform
