/*
 * Tells whether the canvas groups on an object and its ancestors let it be used; a single enabled,
 * non-interactable group is enough to refuse.
 */
#include "platform/ui/CanvasGroup.h"

namespace platform {

REGISTER_COMPONENT(CanvasGroup) {
  t.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  // Having no groups at all also counts as allowed.
  return true;
}

}  // namespace platform
