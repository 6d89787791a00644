/*
 * Works out how a canvas maps its own units to screen pixels and in which order canvases are
 * drawn. Enabled canvases register in one shared live list and leave it when disabled;
 * ActiveInOrder reads that list, keeps those with no canvas above them and sorts them.
 * RootGeometry builds on ScaleFactor, and both read the screen size at each call, so a resized
 * screen needs no notification here.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/render/LiveList.h"

namespace platform {
namespace {

LiveList<Canvas>& Live() {
  static LiveList<Canvas> live;
  return live;
}

// Position in the hierarchy as a sortable path: scene, then sibling indices from the root.
std::vector<int> HierarchyKey(const GameObject& object) {
  // The key is filled from the object upward and reversed at the end, so it reads scene rank, root
  // index, then sibling indices: the second child of the third root in an ordinary scene gives {0,
  // 2, 1}. A parent's key is a prefix of its child's and so compares lower.
  std::vector<int> key;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (t->parent()) {
      key.push_back(t->GetSiblingIndex());
      continue;
    }
    const Scene* scene = t->gameObject().scene();
    int rootIndex = 0;
    if (scene) {
      const auto& roots = scene->roots();
      rootIndex = static_cast<int>(std::find(roots.begin(), roots.end(), &t->gameObject()) - roots.begin());
    }
    key.push_back(rootIndex);
    int sceneRank = 0;
    // The persistent scene ranks 1, so at equal sortingOrder its canvases come after those of
    // other scenes, on top.
    if (Engine::HasCurrent() && scene == &Engine::Current().persistentScene()) sceneRank = 1;
    key.push_back(sceneRank);
  }
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace

REGISTER_COMPONENT(Canvas) {
  t.Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
      .Field("fitInside", &Canvas::fitInside)
      .Field("scaleFactor", &Canvas::scaleFactor)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("keepInSafeArea", &Canvas::keepInSafeArea);
}

float Canvas::ScaleFactor() const {
  if (!scaleWithScreenSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return scaleFactor > 0 ? scaleFactor : 1.0f;
  // On a 2560x720 screen with a 1280x720 reference the logs are 1 and 0: fitInside gives 2^0 = 1,
  // while match 0.5 gives 2^0.5, about 1.41.
  const float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
  const float logHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
  if (fitInside) return std::exp2(std::min(logWidth, logHeight));
  const float match = Mathf::Clamp01(matchWidthOrHeight);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

RectGeometry Canvas::RootGeometry() const {
  const float s = ScaleFactor();
  RectGeometry g;
  g.rect = {0, 0, Screen::width() / s, Screen::height() / s};
  g.toScreen = Affine2D::Scale({s, s});
  if (keepInSafeArea) {
    const Rect safe = Screen::safeArea();
    g.safeRect = {safe.x / s, safe.y / s, safe.width / s, safe.height / s};
    g.hasSafeRect = g.safeRect != g.rect;
  }
  return g;
}

Canvas* Canvas::RootCanvasOf(const GameObject& object) {
  Canvas* found = nullptr;
  // The climb does not stop at the first canvas; one found higher up replaces it, which leaves the
  // outermost.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

std::vector<Canvas*> Canvas::ActiveInOrder() {
  struct Entry {
    Canvas* canvas;
    std::vector<int> key;
  };
  std::vector<Entry> entries;
  Live().ForEach([&entries](Canvas& c) {
    if (RootCanvasOf(c.gameObject()) == &c) entries.push_back({&c, HierarchyKey(c.gameObject())});
  });
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
    if (x.canvas->sortingOrder != y.canvas->sortingOrder) return x.canvas->sortingOrder < y.canvas->sortingOrder;
    return x.key < y.key;
  });
  std::vector<Canvas*> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) out.push_back(e.canvas);
  return out;
}

void Canvas::OnEnable() { Live().Add(this); }

void Canvas::OnDisable() { Live().Remove(this); }

}  // namespace platform
