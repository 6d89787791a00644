/*
 * Follows one finger from press to release and turns its movement into clamped axis values.
 * OnPointerDown claims the pointer, OnDrag writes the axes for it alone, and Release frees it and
 * zeroes them. In swipe style Update ends a movement that has stopped.
 */
#include "platform/ui/TouchPad.h"

#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace platform {

REGISTER_COMPONENT(TouchPad) {
  t.Field("horizontalAxisName", &TouchPad::horizontalAxisName)
      .Field("verticalAxisName", &TouchPad::verticalAxisName)
      .Field("useHorizontal", &TouchPad::useHorizontal)
      .Field("useVertical", &TouchPad::useVertical)
      .Field("controlStyle", &TouchPad::controlStyle)
      .Field("range", &TouchPad::range)
      .Field("swipeSensitivity", &TouchPad::swipeSensitivity);
}

// Canvas units covered by one screen pixel: at a scale of 2 a pixel is 0.5 units. A scale of 0 or
// less falls back to 1.
float TouchPad::UnitsPerPixel() const {
  const float s = RectTransform::GeometryOf(gameObject()).toScreen.scaleY();
  return s > 0 ? 1.0f / s : 1.0f;
}

void TouchPad::Write(Vector2 v) {
  v = {Mathf::Clamp(v.x, -1.0f, 1.0f), Mathf::Clamp(v.y, -1.0f, 1.0f)};
  if (!useHorizontal) v.x = 0;
  if (!useVertical) v.y = 0;
  value_ = v;
  if (useHorizontal) Input::SetAxis(horizontalAxisName, v.x);
  if (useVertical) Input::SetAxis(verticalAxisName, v.y);
}

void TouchPad::OnPointerDown(const PointerEventData& e) {
  // A second finger is ignored until the first lets go.
  if (pointer_ == kFree) pointer_ = e.pointerId;
}

void TouchPad::OnDrag(const PointerEventData& e) {
  if (e.pointerId != pointer_) return;
  const float k = UnitsPerPixel();
  if (controlStyle == ControlStyle::Absolute) {
    // With range 150 and k 1, a 75 pixel offset gives 0.5.
    if (range > 0) Write((e.position - e.pressPosition) * (k / range));
  } else {
    Write(e.delta * (k * swipeSensitivity));
    movedThisFrame_ = true;
  }
}

void TouchPad::Update() {
  // A resting finger stops a swipe; the event system runs before Update, so a move this frame
  // has already been seen.
  if (controlStyle == ControlStyle::Swipe && pointer_ != kFree && !movedThisFrame_ && value_ != Vector2::zero())
    Write({0, 0});
  movedThisFrame_ = false;
}

void TouchPad::OnPointerUp(const PointerEventData& e) {
  if (e.pointerId == pointer_) Release();
}

void TouchPad::Release() {
  // Disabling an untouched pad must not overwrite axes that others may be writing.
  if (pointer_ == kFree) return;
  pointer_ = kFree;
  Write({0, 0});
}

}  // namespace platform
