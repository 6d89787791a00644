#pragma once
// Fades and locks a whole UI subtree: alpha multiplies the drawn alpha of everything below,
// interactable false makes the widgets below ignore the pointer (and draw as disabled), and
// blocksRaycasts false lets the pointer pass through to what lies underneath.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {

class CanvasGroup : public Component {
  COMPONENT(CanvasGroup)
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Whether an object's widgets may be used, through every group above it.
  static bool AllowsInteraction(const GameObject& object);
};

}  // namespace platform
