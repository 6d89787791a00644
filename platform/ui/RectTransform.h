#pragma once
// The rectangle of a UI object inside its parent's rectangle. Anchors are fractions of the parent
// rectangle (0,0 bottom-left .. 1,1 top-right); the object's size is the anchor box plus
// sizeDelta; its pivot (a fraction of its own size) sits at the anchors' reference point plus
// anchoredPosition. Units are canvas units (screen pixels divided by the canvas scale). The
// object's Transform adds its local scale and its rotation about z around the pivot; its local
// position is not used.
//
// An object under a canvas without a RectTransform fills its parent.
//
// The screen's safe area: an object that fills its parent (anchors 0,0 and 1,1: a background, a
// full-screen panel) covers the whole of it, notch included, but the other objects, anchored to
// edges, corners or points, are laid out in the part of it the safe area leaves (see Canvas).
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/RectGeometry.h"

namespace platform {

class Canvas;

class RectTransform : public Component {
  COMPONENT(RectTransform)
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100.0f, 100.0f};
  Vector2 anchoredPosition{0.0f, 0.0f};

  // The geometry of an object (with or without a RectTransform) inside its parent's geometry.
  static RectGeometry ChildGeometry(const RectGeometry& parent, const GameObject& object);
  // The geometry of any object, walked up to its canvas (the whole screen at scale 1 when it has
  // none).
  static RectGeometry GeometryOf(const GameObject& object);

  RectGeometry geometry() const { return GeometryOf(gameObject()); }
  Rect rect() const { return geometry().rect; }
  Rect screenRect() const { return geometry().ScreenRect(); }

  // Stretches to the parent with no offsets.
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }
};

}  // namespace platform
