/*
 * Polls the shared throttle flag each frame and pauses or plays the tween to match, so it needs no
 * link to the bar.
 */
#include "flight/PropellerTweenSwitch.h"

#include "flight/InputAxisScrollbar.h"
#include "platform/core/Tween.h"

namespace flight {

REGISTER_COMPONENT(PropellerTweenSwitch) { t.Field("animProps2", &PropellerTweenSwitch::animProps2); }

void PropellerTweenSwitch::Update() {
  platform::Tween* tween = animProps2;
  if (!tween) return;
  if (InputAxisScrollbar::animStartPause)
    tween->Pause();
  else
    tween->Play();
}

}  // namespace flight
