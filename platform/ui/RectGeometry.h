#pragma once
// Where a UI element is: its rectangle in its own local units (relative to its pivot) and the map
// from those units to screen pixels (origin bottom-left, y up).
#include "platform/core/Rect.h"
#include "platform/ui/Affine2D.h"

namespace platform {

struct RectGeometry {
  Rect rect;
  Affine2D toScreen;
  // Where children anchored to edges, corners or the centre are laid out, when that is not the
  // whole rect: the part of a full-screen panel that the screen's safe area leaves (a notch).
  Rect safeRect;
  bool hasSafeRect = false;

  const Rect& LayoutRect() const { return hasSafeRect ? safeRect : rect; }

  // Corners on screen: bottom-left, top-left, top-right, bottom-right.
  void ScreenCorners(Vector2 out[4]) const {
    out[0] = toScreen.Apply({rect.xMin(), rect.yMin()});
    out[1] = toScreen.Apply({rect.xMin(), rect.yMax()});
    out[2] = toScreen.Apply({rect.xMax(), rect.yMax()});
    out[3] = toScreen.Apply({rect.xMax(), rect.yMin()});
  }
  // Axis-aligned bounds on screen.
  Rect ScreenRect() const {
    Vector2 c[4];
    ScreenCorners(c);
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
      lo = Vector2::Min(lo, p);
      hi = Vector2::Max(hi, p);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  }
  bool ScreenToLocal(Vector2 screen, Vector2& local) const {
    Affine2D inverse;
    if (!toScreen.Invert(inverse)) return false;
    local = inverse.Apply(screen);
    return true;
  }
  bool ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return ScreenToLocal(screen, local) && rect.Contains(local);
  }
  // Local point from normalized rect coordinates (0,0 bottom-left .. 1,1 top-right).
  Vector2 LocalAt(Vector2 normalized) const {
    return {rect.x + rect.width * normalized.x, rect.y + rect.height * normalized.y};
  }
  Vector2 ScreenCenter() const { return toScreen.Apply(rect.center()); }
};

}  // namespace platform
