#pragma once
// A bar whose handle covers `size` of its length and slides along it; value 0..1 is the handle's
// position (the throttle bar is one). Dragging the handle keeps the grab offset; pressing the bar
// elsewhere centres the handle there. numberOfSteps above 1 snaps the value to that many steps.
// Every change runs onValueChanged with the value as the argument of actions that have none.
#include <functional>
#include <vector>

#include "platform/core/SceneAction.h"
#include "platform/ui/EnumByName.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Scrollbar : public Selectable, public IDragHandler {
  COMPONENT(Scrollbar)
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float size = 0.2f;  // 0..1, share of the length the handle covers
  int numberOfSteps = 0;
  std::vector<SceneAction> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

  // The screen point where the handle's centre sits at a value (scripts drag to it).
  Vector2 HandleCentreAt(float value) const;

  void Awake() override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  float Clamped(float v) const;
  void UpdateVisuals();
  RectGeometry Track() const;
  bool vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  void FollowPointer(Vector2 screen);

  float value_ = 0.0f;
  float grabOffset_ = 0.0f;  // along the bar, from the handle's centre, in track units
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace platform

UI_ENUM_FIELD(platform::Scrollbar::Direction, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")
