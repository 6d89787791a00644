#pragma once
// Builds the meshes of mesh descriptions. Equal descriptions share one mesh, which is what lets
// the renderer draw many copies of a shape in one call.
#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/MeshDescription.h"

namespace platform {

class MeshFactory {
 public:
  // The shared mesh of a description; null for Shape::None.
  static std::shared_ptr<const Mesh> Get(const MeshDescription& description);
  // A fresh mesh, not shared.
  static std::shared_ptr<Mesh> Build(const MeshDescription& description);
  // The local heights of a terrain description (generated or given), resolutionX * resolutionZ
  // values, x fastest; physics height fields take the same numbers.
  static std::vector<float> TerrainHeights(const MeshDescription& description);
  static void ClearCache();
};

}  // namespace platform
