/*
 * Runs a button's scene actions, then its listeners, for clicks and direct Press calls alike.
 */
#include "platform/ui/Button.h"

namespace platform {

REGISTER_COMPONENT(Button) { t.Base<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press); }

void Button::Press() {
  // Guards presses invoked by name as well as clicks.
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  InvokeAll(onClick);
  auto listeners = listeners_;  // a listener may replace the list
  for (auto& l : listeners) l();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace platform
