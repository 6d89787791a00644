#pragma once
// Scene actions for the raw pointer events of an object: the on-screen flight buttons act while
// held ("SetAxisBreakState" on press, "SetAxisNeutralState" on release).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/SceneAction.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
  COMPONENT(EventTrigger)
 public:
  std::vector<SceneAction> onPointerDown;
  std::vector<SceneAction> onPointerUp;
  std::vector<SceneAction> onPointerClick;
  std::vector<SceneAction> onPointerEnter;
  std::vector<SceneAction> onPointerExit;

  void OnPointerDown(const PointerEventData&) override { InvokeAll(onPointerDown); }
  void OnPointerUp(const PointerEventData&) override { InvokeAll(onPointerUp); }
  void OnPointerClick(const PointerEventData&) override { InvokeAll(onPointerClick); }
  void OnPointerEnter(const PointerEventData&) override { InvokeAll(onPointerEnter); }
  void OnPointerExit(const PointerEventData&) override { InvokeAll(onPointerExit); }
};

}  // namespace platform
