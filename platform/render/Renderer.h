#pragma once
// Base of everything that draws a surface: a material of its own and the component's enabled
// flag (a disabled renderer is not drawn). Scene field: material.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/render/Material.h"

namespace platform {

class Renderer : public Component {
  COMPONENT(Renderer)
 public:
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void SetMaterial(const Material& m) { material_ = m; }

  // What the renderer is; keeps the base class abstract.
  virtual const char* kind() const = 0;

 protected:
  Material material_;
};

}  // namespace platform
