#pragma once
// Triangle geometry for flat shading: three vertices per triangle, each carrying the normal of its
// face. Triangles are wound so that Cross(b - a, c - a) points along that normal (out of the
// solid); seen from the front they run clockwise, the renderer's front face.
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace platform {

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  std::uint8_t color[4] = {255, 255, 255, 255};
};

class Mesh {
 public:
  Mesh();

  std::vector<MeshVertex> vertices;

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  int triangleCount() const { return static_cast<int>(vertices.size() / 3); }

  // Adds a triangle; its vertices are reordered when needed so that the face looks towards
  // outward (any vector on the outer side), and all three take the face normal.
  void AddTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward, Vector2 uvA = {}, Vector2 uvB = {},
                   Vector2 uvC = {}, const Color& color = Color::white());
  // Bounds of the positions; call after the last change.
  void RecalculateBounds();

  Vector3 boundsMin() const { return min_; }
  Vector3 boundsMax() const { return max_; }
  Vector3 boundsCenter() const { return (min_ + max_) * 0.5f; }
  // Radius of the sphere around boundsCenter that holds every vertex.
  float boundingRadius() const { return radius_; }
  // Unique for the life of the process, so GPU copies never mistake one mesh for another.
  std::uint64_t id() const { return id_; }

 private:
  Vector3 min_;
  Vector3 max_;
  float radius_ = 0;
  std::uint64_t id_;
};

}  // namespace platform
