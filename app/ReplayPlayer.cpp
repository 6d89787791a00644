/*
 * Replays a log by applying, before each frame, the events that carry that frame's number. One
 * cursor moves through the events and one counter through the frames, so it runs forward once and
 * BeforeFrame must be called exactly once per frame.
 */
#include "app/ReplayPlayer.h"

#include <string>

#include "app/ReplayRecorder.h"
#include "app/ScenarioScript.h"
#include "flight/ButtonHandler.h"
#include "platform/input/Input.h"
#include "platform/ui/Scrollbar.h"

namespace contrail {

bool ReplayPlayer::BeforeFrame() {
  if (frame_ >= log_.frames) return false;
  // Several events can share a frame and are applied in logged order; the cursor stops at the
  // first one for a later frame.
  for (; next_ < log_.events.size() && log_.events[next_].frame == frame_; ++next_) {
    const ReplayLog::Event& e = log_.events[next_];
    switch (e.kind) {
      case ReplayLog::Kind::Tap: {
        std::string error;
        hooks_.Tap(e.name, error);
        break;
      }
      case ReplayLog::Kind::Throttle:
        if (platform::Scrollbar* bar = ReplayRecorder::FindThrottleBar(bar_)) bar->SetValue(e.value);
        break;
      case ReplayLog::Kind::Brake:
        flight::ButtonHandler::infoBreak = e.value != 0;
        break;
      case ReplayLog::Kind::Axis:
        platform::Input::SetAxis(e.name, e.value);
        break;
      case ReplayLog::Kind::Press:
        platform::Input::PressButton(e.name);
        break;
      case ReplayLog::Kind::Release:
        platform::Input::ReleaseButton(e.name);
        break;
    }
  }
  ++frame_;
  return true;
}

}  // namespace contrail
