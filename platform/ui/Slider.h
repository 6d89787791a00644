#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider: the fill
// rectangle's anchors span the filled share and the handle's anchors sit at the value. Grabbing
// the handle keeps the grab offset; pressing elsewhere jumps there. Every change runs
// onValueChanged with the value as the argument of actions that have none of their own (a
// settings handler reads it).
#include <functional>
#include <vector>

#include "platform/core/SceneAction.h"
#include "platform/ui/EnumByName.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Slider : public Selectable, public IDragHandler {
  COMPONENT(Slider)
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  std::vector<SceneAction> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }
  void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

  void Awake() override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  float Clamped(float v) const;
  void UpdateVisuals();
  void FollowPointer(Vector2 screen);
  RectGeometry Track() const;

  float value_ = 0.0f;
  Vector2 grabOffset_;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace platform

UI_ENUM_FIELD(platform::Slider::Direction, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")
