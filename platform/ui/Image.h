#pragma once
// A sprite (or a flat colour when it has none) drawn into its rectangle. Simple stretches the
// picture; Sliced keeps the sprite's borders unstretched (rounded buttons of any size); Filled
// shows the share fillAmount of it: from the left (origin 0) or right (1) for Horizontal, from the
// bottom (0) or top (1) for Vertical, and for Radial360 a sweep starting at the bottom (0), right
// (1), top (2) or left (3), clockwise unless fillClockwise is off.
#include "platform/ui/EnumByName.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

class Image : public Graphic {
  COMPONENT(Image)
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  SpriteHandle sprite;
  Type imageType = Type::Simple;  // scene field "imageType" ("type" names the component)
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1.0f;  // 0..1
  bool fillClockwise = true;
  bool fillCenter = true;   // Sliced: draw the middle part
  bool preserveAspect = false;
  float pixelsPerUnitMultiplier = 1.0f;  // Sliced: sprite pixels per canvas unit of border

  void Populate(UiMesh& mesh, const RectGeometry& geometry, float alpha) override;

  // The drawn rectangle in local units (the rectangle, or the sprite's shape fitted inside it).
  Rect DrawRect(const Rect& rect) const;

 private:
  void Quad(UiMesh& mesh, const Affine2D& m, Rect local, Rect uvBox, Color c) const;
  void Sliced(UiMesh& mesh, const RectGeometry& g, Color c) const;
  void FilledLinear(UiMesh& mesh, const RectGeometry& g, Rect r, Color c) const;
  void FilledRadial(UiMesh& mesh, const RectGeometry& g, Rect r, Color c) const;
  Vector2 UvAt(Vector2 n) const;
  UiTexture* texture() const;
};

}  // namespace platform

UI_ENUM_FIELD(platform::Image::Type, "Simple", "Sliced", "Filled")
UI_ENUM_FIELD(platform::Image::FillMethod, "Horizontal", "Vertical", "Radial360")
