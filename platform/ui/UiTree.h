#pragma once
// The UI of the frame flattened in drawing order: every active object under every live root
// canvas (canvases by sort order, then parents before children, earlier siblings first), with
// its geometry and the fade and raycast switch of the canvas groups above it. Drawing walks it
// forwards, hit-testing backwards (the top-most first).
#include <vector>

#include "platform/ui/RectGeometry.h"

namespace platform {

class Canvas;
class GameObject;

struct UiNode {
  GameObject* object;
  Canvas* canvas;
  RectGeometry geometry;
  float alpha;
  bool blocksRaycasts;
};

class UiTree {
 public:
  static void Collect(std::vector<UiNode>& out);
  // The top-most object under a screen point with an enabled raycast-target graphic, or null.
  static GameObject* Raycast(const std::vector<UiNode>& nodes, Vector2 screenPoint);

  // The renderer hands over each tree it draws: drawnTrees counts them, drawnChanges goes up
  // whenever one differs from the one before (a panel moved or faded, the screen was resized).
  static void NoteDrawn(const std::vector<UiNode>& nodes);
  static unsigned long long drawnTrees();
  static unsigned long long drawnChanges();
};

}  // namespace platform
