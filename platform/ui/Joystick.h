#pragma once
// An on-screen stick: the object is the drag area, the knob follows the finger up to
// movementRange canvas units from the area's centre, and the offset (a fraction of the range,
// length at most 1) is written to two named axes. Letting go (or the stick being hidden) puts the
// knob back and the axes to 0. One finger at a time holds it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Joystick : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
  COMPONENT(Joystick)
 public:
  std::string horizontalAxisName = "Mouse X";
  std::string verticalAxisName = "Mouse Y";
  bool useHorizontal = true;
  bool useVertical = true;
  float movementRange = 100.0f;
  Ref<RectTransform> knob;

  Vector2 value() const { return value_; }
  bool held() const { return pointer_ != kFree; }

  void Awake() override;
  void OnDisable() override { Release(); }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  static constexpr int kFree = -1000;
  void Follow(Vector2 screen);
  void Write(Vector2 v);
  void Release();

  int pointer_ = kFree;
  Vector2 value_;
  Vector2 knobHome_;
};

}  // namespace platform
