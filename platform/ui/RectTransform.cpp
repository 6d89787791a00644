#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace platform {

REGISTER_COMPONENT(RectTransform) {
  t.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Field("anchoredPosition", &RectTransform::anchoredPosition);
}

RectGeometry RectTransform::ChildGeometry(const RectGeometry& parent, const GameObject& object) {
  // Without a RectTransform the object fills its parent.
  Vector2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, sizeDelta{0, 0}, anchoredPosition{0, 0};
  if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
    anchorMin = rt->anchorMin;
    anchorMax = rt->anchorMax;
    pivot = rt->pivot;
    sizeDelta = rt->sizeDelta;
    anchoredPosition = rt->anchoredPosition;
  }

  // What fills its parent covers all of it; the rest keeps to the part the safe area leaves.
  const bool fills = anchorMin == Vector2{0, 0} && anchorMax == Vector2{1, 1};
  const Rect& p = fills ? parent.rect : parent.LayoutRect();
  const Vector2 boxMin{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
  const Vector2 boxMax{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
  const Vector2 size = (boxMax - boxMin) + sizeDelta;
  const Vector2 pivotAt = boxMin + Vector2::Scale(boxMax - boxMin, pivot) + anchoredPosition;

  Affine2D local = Affine2D::Translation(pivotAt);
  const Transform& t = object.transform();
  const Quaternion& q = t.localRotation();
  if (q.x != 0 || q.y != 0 || q.z != 0) local = local * Affine2D::Rotation(t.localEulerAngles().z);
  const Vector3& s = t.localScale();
  if (s.x != 1 || s.y != 1) local = local * Affine2D::Scale({s.x, s.y});

  RectGeometry g;
  g.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  g.toScreen = parent.toScreen * local;
  // A panel over the whole screen passes the safe part on to its children (in its own units;
  // a turned or scaled panel is not a screen any more).
  const bool plain = !(q.x != 0 || q.y != 0 || q.z != 0) && s.x == 1 && s.y == 1;
  if (fills && parent.hasSafeRect && plain) {
    const Rect& safe = parent.safeRect;
    const float xMin = Mathf::Max(g.rect.xMin(), safe.xMin() - pivotAt.x);
    const float yMin = Mathf::Max(g.rect.yMin(), safe.yMin() - pivotAt.y);
    const float xMax = Mathf::Max(xMin, Mathf::Min(g.rect.xMax(), safe.xMax() - pivotAt.x));
    const float yMax = Mathf::Max(yMin, Mathf::Min(g.rect.yMax(), safe.yMax() - pivotAt.y));
    g.safeRect = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    g.hasSafeRect = g.safeRect != g.rect;
  }
  return g;
}

RectGeometry RectTransform::GeometryOf(const GameObject& object) {
  std::vector<const GameObject*> chain;  // object up to, not including, the root canvas
  const Canvas* canvas = nullptr;
  size_t canvasDepth = 0;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    chain.push_back(&t->gameObject());
    // The walk goes on past the first canvas found, so with nested canvases the topmost one wins.
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) {
      canvas = c;
      canvasDepth = chain.size() - 1;
    }
  }
  RectGeometry g;
  size_t start = chain.size();
  if (canvas) {
    g = canvas->RootGeometry();
    start = canvasDepth;
  } else {
    g.rect = {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  }
  // Runs from the outermost level down to the object at index 0. Starting at canvasDepth skips the
  // canvas object itself, whose geometry is already in g.
  for (size_t i = start; i-- > 0;) g = ChildGeometry(g, *chain[i]);
  return g;
}

}  // namespace platform
