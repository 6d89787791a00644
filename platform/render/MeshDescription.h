#pragma once
// What a mesh renderer draws, as scene files write it: a shape name ("box") or an object with the
// shape and its measures, e.g. {"shape": "cylinder", "radius": 1, "height": 4, "segments": 8}.
//
//   box       size [x, y, z] (1, 1, 1), centred
//   sphere    radius (0.5), segments (12 round), rings (8 pole to pole)
//   cylinder  radius (0.5), height (2) along y, segments (12), centred
//   cone      radius (0.5), height (1) along y, base below, apex above, segments (12), centred
//   torus     radius (0.5) of the ring, tubeRadius (0.15), segments (16), tubeSegments (8); the
//             ring lies in the x-y plane, so something moving along z passes through it
//   capsule   radius (0.5), height (2) overall along y, segments (12), rings (8), centred
//   plane     size [x, -, z] (10, -, 10) facing up, segments (1) cells per side, centred
//   water     size [x, -, z] (100, -, 100), segments (24), waveHeight (0.6): a flat sea of
//             segments x segments cells whose waves the water shader draws
//   terrain   size [x, maxHeight, z] (100, 20, 100) from the object's origin towards +x and +z;
//             resolutionX / resolutionZ samples (65); heights (resolutionX * resolutionZ local
//             y values, x fastest, rows along +z) or, without them, hills from seed (1) and
//             roughness (0.5); shoreHeight: ground lower than it is sand (and sea bed further
//             down); colorByHeight (true) lets the terrain shader paint sand, fields and
//             meadows, rock on steep slopes and snow on the mountain tops. Drawn in tiles with
//             levels of detail (Mesh.h).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/Vector3.h"
#include "platform/render/Mesh.h"

namespace platform {

struct MeshDescription {
  enum class Shape { None, Box, Sphere, Cylinder, Cone, Torus, Capsule, Plane, Water, Terrain };

  Shape shape = Shape::None;
  Vector3 size{1, 1, 1};
  float radius = 0.5f;
  float height = 2.0f;
  float tubeRadius = 0.15f;
  int segments = 12;
  int rings = 8;
  int tubeSegments = 8;
  float waveHeight = 0.6f;
  int resolutionX = 65;
  int resolutionZ = 65;
  std::vector<float> heights;
  int seed = 1;
  float roughness = 0.5f;
  bool hasShore = false;
  float shoreHeight = 0;
  bool colorByHeight = true;

  // The shape's defaults (sizes and segment counts as listed above).
  static MeshDescription Of(Shape shape);
  static const char* ShapeName(Shape shape);
  static bool ShapeFromName(std::string_view name, Shape& out);

  // A text that is equal for two descriptions exactly when they build the same mesh.
  std::string Key() const;
};

// Reads a description and builds (or shares) its mesh.
template <>
struct FieldCodec<MeshDescription> : ValueCodec<MeshDescription> {
  static bool Load(const Json& j, MeshDescription& out, LoadContext& ctx);
};

}  // namespace platform
