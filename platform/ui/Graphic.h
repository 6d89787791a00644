#pragma once
// Base of everything a canvas draws (images, texts). A graphic is hit by the pointer inside its
// rectangle when raycastTarget is set. Widgets tint their target graphic (pressed, disabled)
// through tint, which multiplies the colour without changing it.
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/UiMesh.h"

namespace platform {

class Graphic : public Component {
  COMPONENT(Graphic)
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  Color tint = Color::white();

  // Appends the graphic's triangles for its geometry; alpha is the canvas groups' fade.
  virtual void Populate(UiMesh& mesh, const RectGeometry& geometry, float alpha) = 0;

  Color DrawColor(float alpha) const {
    Color c = color * tint;
    c.a *= alpha;
    return c;
  }
};

}  // namespace platform
