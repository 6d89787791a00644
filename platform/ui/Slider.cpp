/*
 * Holds a value between two limits and shows it through the anchors of an optional fill and
 * handle. Pointer input goes through FollowPointer, which finds a share of the track's length and
 * hands it on as a normalized value. SetValue is the path that notifies, while
 * SetValueWithoutNotify only stores and redraws. A press sets grabOffset_, which later drags
 * reuse.
 */
#include "platform/ui/Slider.h"

#include <cmath>

namespace platform {

REGISTER_COMPONENT(Slider) {
  t.Base<Selectable>()
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value_)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue);
}

float Slider::Clamped(float v) const {
  // Sorting the limits allows minValue to be the larger one, for a slider that counts down.
  const float lo = Mathf::Min(minValue, maxValue), hi = Mathf::Max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers ? Mathf::Round(v) : v;
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero below.
  if (maxValue == minValue) return 0;
  // This also holds for swapped limits: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::Awake() {
  Selectable::Awake();
  SetValueWithoutNotify(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamped(value);
  UpdateVisuals();
}

void Slider::SetValue(float value) {
  const float v = Clamped(value);
  // Comparing the clamped value means that dragging on past an end, or within one whole number,
  // runs no actions.
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  SetValueWithoutNotify(v);
  InvokeAll(onValueChanged, ActionArg{value_});
  // The copy keeps the loop valid if a listener adds another.
  auto listeners = listeners_;
  for (auto& l : listeners) l(value_);
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (RectTransform* fill = fillRect.get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    // At n = 0.3 the fill spans 0 to 0.3 of the track, or 0.7 to 1 when reversed.
    if (reversed) lo[axis] = 1 - n;
    else hi[axis] = n;
    fill->anchorMin = lo;
    fill->anchorMax = hi;
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    // Both anchors meet at one point along the track, so the handle's length there comes from its
    // sizeDelta alone; across the track it stretches with its parent.
    lo[axis] = hi[axis] = reversed ? 1 - n : n;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

RectGeometry Slider::Track() const {
  // The area the handle or the fill moves in: their parent, else the slider itself.
  if (RectTransform* h = handleRect.get(); h && h->transform().parent())
    return RectTransform::GeometryOf(h->transform().parent()->gameObject());
  if (RectTransform* f = fillRect.get(); f && f->transform().parent())
    return RectTransform::GeometryOf(f->transform().parent()->gameObject());
  return RectTransform::GeometryOf(gameObject());
}

void Slider::FollowPointer(Vector2 screen) {
  const RectGeometry track = Track();
  Vector2 local;
  if (!track.ScreenToLocal(screen, local)) return;
  // Taking off the grab offset makes the handle's centre, not the finger, the point that is
  // measured.
  local -= grabOffset_;
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const float length = vertical ? track.rect.height : track.rect.width;
  if (length <= 0) return;
  float n = vertical ? (local.y - track.rect.yMin()) / length : (local.x - track.rect.xMin()) / length;
  n = Mathf::Clamp01(n);
  // The pointer share runs from the left or bottom, so reversed directions flip it, matching
  // UpdateVisuals.
  if (reversed) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  // The base runs before the interactable test so that the press is counted and the later release
  // has its match.
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  // Without the reset, a press on the bare track would reuse the offset of an earlier grab.
  grabOffset_ = {};
  if (RectTransform* h = handleRect.get()) {
    const RectGeometry handle = RectTransform::GeometryOf(h->gameObject());
    if (handle.ContainsScreenPoint(e.position)) {
      const RectGeometry track = Track();
      Vector2 pointer, centre;
      // Both points are converted to track units, the units FollowPointer subtracts in. Grabbing 8
      // units right of the centre stores x = 8.
      if (track.ScreenToLocal(e.position, pointer) && track.ScreenToLocal(handle.ScreenCenter(), centre))
        grabOffset_ = pointer - centre;
    }
  }
  FollowPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  // Checked on each drag, so a slider disabled while held stops following.
  if (IsInteractable()) FollowPointer(e.position);
}

}  // namespace platform
