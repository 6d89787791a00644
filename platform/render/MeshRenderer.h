#pragma once
// Draws a mesh (a primitive or a generated terrain or sea, see MeshDescription.h) with its
// material at its object's pose. Scene fields: mesh, material.
#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/MeshDescription.h"
#include "platform/render/Renderer.h"

namespace platform {

class MeshRenderer : public Renderer {
  COMPONENT(MeshRenderer)
 public:
  const char* kind() const override { return "mesh"; }

  const MeshDescription& description() const { return description_; }
  // Replaces the description and the mesh built from it.
  void SetMesh(const MeshDescription& description);
  // Draws a mesh made in code.
  void SetMesh(std::shared_ptr<const Mesh> mesh);
  // The mesh drawn; built from the description when first asked for.
  const std::shared_ptr<const Mesh>& mesh();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The enabled mesh renderers on active objects, for the render system.
  template <class F>
  static void ForEachLive(F&& f);

 private:
  MeshDescription description_;
  std::shared_ptr<const Mesh> mesh_;
  bool built_ = false;
};

}  // namespace platform

#include "platform/render/LiveList.h"

namespace platform {
LiveList<MeshRenderer>& LiveMeshRenderers();
template <class F>
void MeshRenderer::ForEachLive(F&& f) {
  LiveMeshRenderers().ForEach(f);
}
}  // namespace platform
