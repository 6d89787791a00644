#pragma once
// Base of the widgets the player presses: the interactable switch and the pressed, highlighted
// and disabled looks, drawn by tinting the target graphic (the graphic on the same object when
// none is set). A widget is disabled when interactable is off or a canvas group above it says so.
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  COMPONENT(Selectable)
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::white();
  Color highlightedColor = Color::FromBytes(245, 245, 245);
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);

  bool IsInteractable() const;
  bool isPressed() const { return presses_ > 0; }
  bool isHighlighted() const { return hovers_ > 0; }
  // The tint the target graphic gets now.
  Color CurrentTint() const;

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override { ApplyLook(); }

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;

 protected:
  void ApplyLook();

 private:
  int presses_ = 0;
  int hovers_ = 0;
};

}  // namespace platform
