#pragma once
// Triangle geometry. Most shapes are built for flat shading: three vertices per triangle, each
// carrying the normal of its face. Ground grids (terrain) share their vertices instead, with
// smooth normals, and list their triangles in `indices`, cut into tiles that the renderer culls
// one by one and draws at a level of detail chosen by distance. Triangles are wound so that
// Cross(b - a, c - a) points along the normal (out of the solid); seen from the front they run
// clockwise, the renderer's front face.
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

// How the renderer shades a mesh: plain lit colour and texture, ground coloured per pixel by height
// and slope, or a sea surface with waves in the shader.
enum class MeshSurface : std::uint8_t { Plain, Terrain, Water };

// A rectangle of a ground grid: its bounds and the index ranges that draw it at each level of
// detail, finest first. Every level keeps the tile's border at full resolution, so neighbouring
// tiles meet without cracks whatever levels they are drawn at.
struct MeshTile {
  struct Level {
    int firstIndex = 0;
    int indexCount = 0;
    int step = 1;        // grid cells per drawn cell
    float error = 0;     // largest height difference from the finest level (mesh units)
  };
  Vector3 boundsMin;
  Vector3 boundsMax;
  std::vector<Level> levels;

  // The coarsest level whose error, seen from `distance` away, covers at most maxPixels on the
  // screen (pixelsPerUnit: pixels that one unit at unit distance covers). Needs a level.
  const Level& LevelFor(float distance, float pixelsPerUnit, float maxPixels) const;
};

class Mesh {
 public:
  Mesh();

  std::vector<MeshVertex> vertices;
  // Triangles as vertex indices; empty for meshes of three vertices per triangle.
  std::vector<std::uint32_t> indices;
  // Tiles of an indexed ground grid (terrain); empty: the whole mesh is drawn at once.
  std::vector<MeshTile> tiles;
  MeshSurface surface = MeshSurface::Plain;
  // Terrain: the heights below which the ground is beach and above which it is snow (mesh units);
  // colourByHeight false leaves the material's colour alone. Water: the height of the waves.
  float shoreHeight = -1e30f;
  float snowHeight = 1e30f;
  bool colorByHeight = true;
  float waveHeight = 0;

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  // Triangles at full detail.
  int triangleCount() const;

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
