/*
 * Builds flat-shaded triangles and answers questions about a mesh's size and detail. AddTriangle
 * appends to the vertices but leaves the bounds alone, so RecalculateBounds must follow the last
 * change.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// Atomic, so meshes created on several threads still draw different ids.
std::atomic<std::uint64_t> nextMeshId{1};
}

Mesh::Mesh() : id_(nextMeshId++) {}

void Mesh::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward, Vector2 uvA, Vector2 uvB, Vector2 uvC,
                       const Color& color) {
  Vector3 n = Vector3::Cross(b - a, c - a);
  // Degenerate (the corner of a sphere's pole, rounded to a sliver): nothing to see.
  const float longest = Mathf::Max((b - a).sqrMagnitude(), Mathf::Max((c - a).sqrMagnitude(), (c - b).sqrMagnitude()));
  // Both sides scale with length squared, so the test judges shape rather than size, and tiny but
  // well-formed triangles stay.
  if (n.magnitude() <= 1e-5f * longest || longest == 0) return;
  if (Vector3::Dot(n, outward) < 0) {
    // Swapping two corners reverses the winding; their texture coordinates must move along.
    std::swap(b, c);
    std::swap(uvB, uvC);
    n = -n;
  }
  n = n.normalized();
  const std::uint32_t rgba = color.ToRgba8();
  const Vector3 p[3] = {a, b, c};
  const Vector2 uv[3] = {uvA, uvB, uvC};
  for (int i = 0; i < 3; ++i) {
    MeshVertex v;
    v.position = p[i];
    v.normal = n;
    v.uv = uv[i];
    // Red sits in the top byte of the packed colour.
    v.color[0] = static_cast<std::uint8_t>(rgba >> 24);
    v.color[1] = static_cast<std::uint8_t>(rgba >> 16);
    v.color[2] = static_cast<std::uint8_t>(rgba >> 8);
    v.color[3] = static_cast<std::uint8_t>(rgba);
    vertices.push_back(v);
  }
}

const MeshTile::Level& MeshTile::LevelFor(float distance, float pixelsPerUnit, float maxPixels) const {
  const Level* chosen = &levels.front();
  for (const Level& level : levels) {
    // Multiplying by distance avoids a division: error 0.5 at 1000 pixels per unit and a limit of
    // 2 needs a distance of 250. The walk ends at the first level that is too coarse.
    if (level.error * pixelsPerUnit > maxPixels * Mathf::Max(distance, 1e-3f)) break;
    chosen = &level;
  }
  return *chosen;
}

int Mesh::triangleCount() const {
  if (indices.empty()) return static_cast<int>(vertices.size() / 3);
  if (tiles.empty()) return static_cast<int>(indices.size() / 3);
  int n = 0;
  // Counts the finest level alone, since the levels are alternatives for the same ground.
  for (const MeshTile& t : tiles)
    if (!t.levels.empty()) n += t.levels.front().indexCount / 3;
  return n;
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    min_ = max_ = Vector3::zero();
    radius_ = 0;
    return;
  }
  min_ = max_ = vertices.front().position;
  for (const MeshVertex& v : vertices) {
    min_ = Vector3::Min(min_, v.position);
    max_ = Vector3::Max(max_, v.position);
  }
  const Vector3 c = boundsCenter();
  float r2 = 0;
  for (const MeshVertex& v : vertices) r2 = std::max(r2, (v.position - c).sqrMagnitude());
  radius_ = std::sqrt(r2);
}

}  // namespace platform
