/*
 * Drives a named input axis from on-screen buttons. A press records its pointer and joins a shared
 * held list; release or disabling leaves that list and sets the axis from the buttons that remain.
 */
#include "platform/ui/AxisTouchButton.h"

#include <algorithm>
#include <vector>

#include "platform/input/Input.h"

namespace platform {
namespace {

// Buttons held now, latest last.
std::vector<Ref<AxisTouchButton>>& Held() {
  static std::vector<Ref<AxisTouchButton>> held;
  return held;
}

}  // namespace

REGISTER_COMPONENT(AxisTouchButton) {
  t.Field("axisName", &AxisTouchButton::axisName).Field("axisValue", &AxisTouchButton::axisValue);
}

void AxisTouchButton::OnPointerDown(const PointerEventData& e) {
  // The first pointer owns the button until release; others are ignored.
  if (pointer_ != kFree) return;
  pointer_ = e.pointerId;
  Held().push_back(this);
  Input::SetAxis(axisName, axisValue);
}

void AxisTouchButton::OnPointerUp(const PointerEventData& e) {
  if (e.pointerId == pointer_) Release();
}

void AxisTouchButton::Release() {
  if (pointer_ == kFree) return;
  pointer_ = kFree;
  auto& held = Held();
  held.erase(std::remove_if(held.begin(), held.end(), [this](const Ref<AxisTouchButton>& r) { return !r || r == this; }),
             held.end());
  float value = 0;
  // There is no break, so the latest press still held on this axis wins; with none the value stays
  // 0.
  for (const Ref<AxisTouchButton>& other : held)
    if (other->axisName == axisName) value = other->axisValue;
  Input::SetAxis(axisName, value);
}

}  // namespace platform
