/*
 * Links a value from 0 to 1 with the place of a handle, in both directions. UpdateVisuals turns
 * the value into handle anchors, and FollowPointer turns a pointer position back into a value and
 * passes it to SetValue, which notifies only on a change. A press sets grabOffset_ before any drag
 * reads it.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

namespace platform {

REGISTER_COMPONENT(Scrollbar) {
  t.Base<Selectable>()
      .Field("handleRect", &Scrollbar::handleRect)
      .Field("direction", &Scrollbar::direction)
      .Field("size", &Scrollbar::size)
      .Field("numberOfSteps", &Scrollbar::numberOfSteps)
      .Field("value", &Scrollbar::value_)
      .Field("onValueChanged", &Scrollbar::onValueChanged)
      .Method("SetValue", &Scrollbar::SetValue);
}

float Scrollbar::Clamped(float v) const {
  v = Mathf::Clamp01(v);
  // With 5 steps the stops are 0, 0.25, 0.5, 0.75 and 1: 0.6 * 4 = 2.4 rounds to 2 and gives 0.5.
  if (numberOfSteps > 1) v = Mathf::Round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
  return v;
}

void Scrollbar::Awake() {
  Selectable::Awake();
  // The loaded value is written straight to value_, so it is clamped and shown here, without
  // running the change actions.
  SetValueWithoutNotify(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  value_ = Clamped(value);
  UpdateVisuals();
}

void Scrollbar::SetValue(float value) {
  const float v = Clamped(value);
  // The comparison is made after snapping, so a drag within one step notifies nobody. The handle
  // is still placed again, since size or direction may have changed.
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  SetValueWithoutNotify(v);
  InvokeAll(onValueChanged, ActionArg{value_});
  // Iterating over a copy lets a listener add another one without invalidating the loop.
  auto listeners = listeners_;
  for (auto& l : listeners) l(value_);
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.get();
  if (!handle) return;
  const float s = Mathf::Clamp01(size);
  // At size 0.2 and value 0.25 the handle spans 0.2 to 0.4, or 0.6 to 0.8 when reversed.
  float start = value_ * (1 - s);
  if (reversed()) start = 1 - start - s;
  const int axis = vertical() ? 1 : 0;
  Vector2 lo{0, 0}, hi{1, 1};
  lo[axis] = start;
  hi[axis] = start + s;
  handle->anchorMin = lo;
  handle->anchorMax = hi;
}

RectGeometry Scrollbar::Track() const {
  // The handle's anchors are fractions of its parent, so that parent is the track when there is
  // one.
  if (RectTransform* h = handleRect.get(); h && h->transform().parent())
    return RectTransform::GeometryOf(h->transform().parent()->gameObject());
  return RectTransform::GeometryOf(gameObject());
}

Vector2 Scrollbar::HandleCentreAt(float value) const {
  const RectGeometry track = Track();
  const float s = Mathf::Clamp01(size);
  float centre = Mathf::Clamp01(value) * (1 - s) + s / 2;
  if (reversed()) centre = 1 - centre;
  const Vector2 n = vertical() ? Vector2{0.5f, centre} : Vector2{centre, 0.5f};
  return track.toScreen.Apply(track.LocalAt(n));
}

void Scrollbar::FollowPointer(Vector2 screen) {
  const RectGeometry track = Track();
  Vector2 local;
  if (!track.ScreenToLocal(screen, local)) return;
  const float length = vertical() ? track.rect.height : track.rect.width;
  const float travel = length * (1 - Mathf::Clamp01(size));
  // A handle that fills the bar has nowhere to go; returning also keeps the divisions below away
  // from zero.
  if (travel <= 0) return;
  const float along = (vertical() ? local.y - track.rect.yMin() : local.x - track.rect.xMin()) - grabOffset_;
  float centre = along / length;  // the handle's centre, as a share of the length
  if (reversed()) centre = 1 - centre;
  // The inverse of HandleCentreAt: with length 200 and size 0.2 the travel is 160, so a centre at
  // 0.5 gives (100 - 20) / 160 = 0.5. Results beyond the ends are clamped by SetValue.
  SetValue((centre * length - length * Mathf::Clamp01(size) / 2) / travel);
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  grabOffset_ = 0;
  if (RectTransform* h = handleRect.get()) {
    const RectGeometry handle = RectTransform::GeometryOf(h->gameObject());
    const RectGeometry track = Track();
    Vector2 pointer, centre;
    if (handle.ContainsScreenPoint(e.position) && track.ScreenToLocal(e.position, pointer) &&
        track.ScreenToLocal(handle.ScreenCenter(), centre)) {
      grabOffset_ = vertical() ? pointer.y - centre.y : pointer.x - centre.x;
      return;  // grabbing the handle does not move it
    }
  }
  FollowPointer(e.position);
}

void Scrollbar::OnDrag(const PointerEventData& e) {
  if (IsInteractable()) FollowPointer(e.position);
}

}  // namespace platform
