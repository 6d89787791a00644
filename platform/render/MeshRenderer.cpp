/*
 * Gives a renderer its mesh, fetched through MeshFactory on the first call of mesh() and at the
 * latest in Awake, and lists the renderer as live between OnEnable and OnDisable.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/MeshFactory.h"

namespace platform {

LiveList<MeshRenderer>& LiveMeshRenderers() {
  static LiveList<MeshRenderer> list;
  return list;
}

REGISTER_COMPONENT(MeshRenderer) {
  t.Base<Renderer>().Field("mesh", &MeshRenderer::description_);
}

void MeshRenderer::SetMesh(const MeshDescription& description) {
  description_ = description;
  mesh_ = MeshFactory::Get(description_);
  built_ = true;
}

// description_ keeps its old value; built_ stops mesh() from replacing what was given, even null.
void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  built_ = true;
}

const std::shared_ptr<const Mesh>& MeshRenderer::mesh() {
  if (!built_) {
    mesh_ = MeshFactory::Get(description_);
    built_ = true;
  }
  return mesh_;
}

void MeshRenderer::Awake() { mesh(); }
void MeshRenderer::OnEnable() { LiveMeshRenderers().Add(this); }
void MeshRenderer::OnDisable() { LiveMeshRenderers().Remove(this); }

}  // namespace platform
