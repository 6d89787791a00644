/*
 * Pointer events become a stick value in two steps: Follow turns a screen point into an offset
 * from the area's centre, and Write stores it, feeds the axes and moves the knob. A press claims
 * pointer_, and events from other ids are ignored until Release frees it.
 */
#include "platform/ui/Joystick.h"

#include "platform/input/Input.h"

namespace platform {

REGISTER_COMPONENT(Joystick) {
  t.Field("horizontalAxisName", &Joystick::horizontalAxisName)
      .Field("verticalAxisName", &Joystick::verticalAxisName)
      .Field("useHorizontal", &Joystick::useHorizontal)
      .Field("useVertical", &Joystick::useVertical)
      .Field("movementRange", &Joystick::movementRange)
      .Field("knob", &Joystick::knob);
}

void Joystick::Awake() {
  // Write places the knob relative to this rest position, so offsets do not add up over a drag.
  if (RectTransform* k = knob.get()) knobHome_ = k->anchoredPosition;
}

void Joystick::Write(Vector2 v) {
  value_ = v;
  if (useHorizontal) Input::SetAxis(horizontalAxisName, v.x);
  if (useVertical) Input::SetAxis(verticalAxisName, v.y);
  if (RectTransform* k = knob.get()) k->anchoredPosition = knobHome_ + v * movementRange;
}

void Joystick::Follow(Vector2 screen) {
  const RectGeometry area = RectTransform::GeometryOf(gameObject());
  Vector2 local;
  if (!area.ScreenToLocal(screen, local) || movementRange <= 0) return;
  Vector2 offset = local - area.rect.center();
  if (!useHorizontal) offset.x = 0;
  if (!useVertical) offset.y = 0;
  // Clamping the vector rather than each axis keeps the knob inside a circle: at range 100, an
  // offset of (300, 400) gives (0.6, 0.8).
  Write(Vector2::ClampMagnitude(offset / movementRange, 1.0f));
}

void Joystick::Release() {
  // OnDisable comes here too; without this check, disabling an idle stick would overwrite both
  // axes with 0.
  if (pointer_ == kFree) return;
  pointer_ = kFree;
  Write({0, 0});
}

void Joystick::OnPointerDown(const PointerEventData& e) {
  if (pointer_ != kFree) return;
  pointer_ = e.pointerId;
  Follow(e.position);
}

void Joystick::OnDrag(const PointerEventData& e) {
  if (e.pointerId == pointer_) Follow(e.position);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
  if (e.pointerId == pointer_) Release();
}

}  // namespace platform
