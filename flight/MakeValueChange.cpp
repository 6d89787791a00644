/*
 * Pushes a field's value into a scroll bar each frame, so while this runs it overrides a value set
 * by dragging.
 */
#include "flight/MakeValueChange.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Scrollbar.h"

namespace flight {

REGISTER_COMPONENT(MakeValueChange) {
  t.Field("scrollbar", &MakeValueChange::scrollbar).Field("valueOfScrollbar", &MakeValueChange::valueOfScrollbar);
}

void MakeValueChange::Update() {
  if (platform::Scrollbar* bar = scrollbar) bar->SetValue(valueOfScrollbar);
}

}  // namespace flight
