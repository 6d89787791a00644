/*
 * Flattens the canvases into one list that drawing and hit-testing share, so what is seen on top
 * is also what is hit first.
 */
#include "platform/ui/UiTree.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// An enabled group on an object counts for that object and everything below it. Alphas multiply,
// so 0.5 inside 0.5 gives 0.25, and one group that does not block switches the whole branch off
// for raycasts.
void Walk(GameObject& object, Canvas* canvas, const RectGeometry& geometry, float alpha, bool blocks,
          std::vector<UiNode>& out) {
  for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    alpha *= g->alpha;
    blocks = blocks && g->blocksRaycasts;
  }
  out.push_back({&object, canvas, geometry, alpha, blocks});
  for (Transform* child : object.transform().children()) {
    GameObject& c = child->gameObject();
    // Skips the child's whole subtree.
    if (!c.activeSelf()) continue;
    Walk(c, canvas, RectTransform::ChildGeometry(geometry, c), alpha, blocks, out);
  }
}

}  // namespace

void UiTree::Collect(std::vector<UiNode>& out) {
  out.clear();
  for (Canvas* canvas : Canvas::ActiveInOrder()) Walk(canvas->gameObject(), canvas, canvas->RootGeometry(), 1.0f, true, out);
}

GameObject* UiTree::Raycast(const std::vector<UiNode>& nodes, Vector2 p) {
  for (size_t i = nodes.size(); i-- > 0;) {
    const UiNode& n = nodes[i];
    // Such a node is passed over, not treated as a miss, so the point can still hit what lies
    // beneath.
    if (!n.blocksRaycasts) continue;
    bool target = false;
    for (Graphic* g : n.object->GetComponents<Graphic>())
      if (g->raycastTarget && g->enabled()) target = true;
    if (target && n.geometry.ContainsScreenPoint(p)) return n.object;
  }
  return nullptr;
}

}  // namespace platform
