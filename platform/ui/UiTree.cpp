/*
 * Turns the live canvases into one flat node list by a depth-first walk and answers hit tests from
 * that list. Geometry, fade and blocking are worked out once in the walk, and a static copy of the
 * last drawn list lets changes be counted.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

void Walk(GameObject& object, Canvas* canvas, const RectGeometry& geometry, float alpha, bool blocks,
          std::vector<UiNode>& out) {
  for (auto& c : object.components()) {
    // A group counts for its own object too, because the node is pushed after this loop. alpha and
    // blocks are passed by value, so siblings stay unaffected; nested groups at 0.5 and 0.5 give
    // 0.25. A deeper group can switch blocking off but not on again.
    const CanvasGroup* g = c->destroyPending() ? nullptr : ComponentCast<CanvasGroup>(c.get());
    if (!g || !g->enabled()) continue;
    alpha *= g->alpha;
    blocks = blocks && g->blocksRaycasts;
  }
  out.push_back({&object, canvas, geometry, alpha, blocks});
  for (Transform* child : object.transform().children()) {
    GameObject& c = child->gameObject();
    if (!c.activeSelf()) continue;
    Walk(c, canvas, RectTransform::ChildGeometry(geometry, c), alpha, blocks, out);
  }
}

struct Drawn {
  std::vector<UiNode> nodes;
  unsigned long long trees = 0;
  unsigned long long changes = 0;
};
Drawn& LastDrawn() {
  static Drawn drawn;
  return drawn;
}

bool Same(const UiNode& a, const UiNode& b) {
  const RectGeometry& g = a.geometry;
  const RectGeometry& h = b.geometry;
  // The screen corners say all of the rectangle and its placement that a hit test reads.
  Vector2 gc[4], hc[4];
  g.ScreenCorners(gc);
  h.ScreenCorners(hc);
  return a.object == b.object && a.canvas == b.canvas && a.alpha == b.alpha && a.blocksRaycasts == b.blocksRaycasts &&
         gc[0] == hc[0] && gc[1] == hc[1] && gc[2] == hc[2] && gc[3] == hc[3];
}

}  // namespace

void UiTree::NoteDrawn(const std::vector<UiNode>& nodes) {
  Drawn& last = LastDrawn();
  ++last.trees;
  // The sizes must be compared first, since std::equal is given no end for the old list.
  const bool same = nodes.size() == last.nodes.size() &&
                    std::equal(nodes.begin(), nodes.end(), last.nodes.begin(), [](auto& a, auto& b) { return Same(a, b); });
  if (same) return;
  last.nodes = nodes;
  ++last.changes;
}

unsigned long long UiTree::drawnTrees() { return LastDrawn().trees; }
unsigned long long UiTree::drawnChanges() { return LastDrawn().changes; }

void UiTree::Collect(std::vector<UiNode>& out) {
  out.clear();
  for (Canvas* canvas : Canvas::ActiveInOrder()) Walk(canvas->gameObject(), canvas, canvas->RootGeometry(), 1.0f, true, out);
}

GameObject* UiTree::Raycast(const std::vector<UiNode>& nodes, Vector2 p) {
  // Counting down with i-- > 0 keeps the unsigned index in range and yields null for an empty
  // list. A node without a target graphic lets the point through to what lies below.
  for (size_t i = nodes.size(); i-- > 0;) {
    const UiNode& n = nodes[i];
    if (!n.blocksRaycasts) continue;
    bool target = false;
    for (auto& c : n.object->components()) {
      const Graphic* g = c->destroyPending() ? nullptr : ComponentCast<Graphic>(c.get());
      if (g && g->raycastTarget && g->enabled()) target = true;
    }
    if (target && n.geometry.ContainsScreenPoint(p)) return n.object;
  }
  return nullptr;
}

}  // namespace platform
