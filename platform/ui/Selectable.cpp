/*
 * Keeps counts of presses and hovers and turns them into a tint for the target graphic. Each
 * pointer event changes a count and then calls ApplyLook; LateUpdate calls it too, so a change of
 * interactable shows without an event.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace platform {

REGISTER_COMPONENT(Selectable) {
  t.Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("highlightedColor", &Selectable::highlightedColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

Color Selectable::CurrentTint() const {
  // The order sets the priority: disabled hides pressed, and pressed hides highlighted.
  if (!IsInteractable()) return disabledColor;
  if (isPressed()) return pressedColor;
  if (isHighlighted()) return highlightedColor;
  return normalColor;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  ApplyLook();
}

void Selectable::OnDisable() {
  // The matching up or exit may not arrive once the object is disabled, and a leftover count would
  // keep it looking pressed.
  presses_ = hovers_ = 0;
  ApplyLook();
}

void Selectable::ApplyLook() {
  if (Graphic* g = targetGraphic.get()) g->tint = CurrentTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  // A count, not a flag: with two fingers down, lifting one leaves it pressed.
  ++presses_;
  ApplyLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  if (presses_ > 0) --presses_;
  ApplyLook();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  ++hovers_;
  ApplyLook();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  if (hovers_ > 0) --hovers_;
  ApplyLook();
}

}  // namespace platform
