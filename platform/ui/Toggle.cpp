/*
 * Keeps the switch state and its graphic in step; only SetIsOn, which clicks go through, runs the
 * actions.
 */
#include "platform/ui/Toggle.h"

namespace platform {

REGISTER_COMPONENT(Toggle) {
  t.Base<Selectable>()
      .Field("isOn", &Toggle::isOn_)
      .Field("graphic", &Toggle::graphic)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::Awake() {
  Selectable::Awake();
  // Makes the graphic match the loaded state without running onValueChanged.
  SetIsOnWithoutNotify(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (Graphic* g = graphic.get()) g->SetEnabled(on);
}

void Toggle::SetIsOn(bool on) {
  // Setting the present state again runs no actions.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  InvokeAll(onValueChanged, ActionArg{on});
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace platform
