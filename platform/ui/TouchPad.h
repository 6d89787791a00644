#pragma once
// A touch area that steers by sliding. Absolute: the axes follow the finger's offset from where
// it went down, range canvas units giving a full axis. Swipe: the axes follow the finger's
// movement each frame (sensitivity per canvas unit) and fall back to 0 when it rests. Letting go
// puts the axes to 0.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/EnumByName.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class TouchPad : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
  COMPONENT(TouchPad)
 public:
  enum class ControlStyle { Absolute, Swipe };

  std::string horizontalAxisName = "Mouse X";
  std::string verticalAxisName = "Mouse Y";
  bool useHorizontal = true;
  bool useVertical = true;
  ControlStyle controlStyle = ControlStyle::Absolute;
  float range = 150.0f;
  float swipeSensitivity = 0.1f;

  Vector2 value() const { return value_; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void Update() override;
  void OnDisable() override { Release(); }

 private:
  static constexpr int kFree = -1000;
  void Write(Vector2 v);
  void Release();
  float UnitsPerPixel() const;

  int pointer_ = kFree;
  Vector2 value_;
  bool movedThisFrame_ = false;
};

}  // namespace platform

UI_ENUM_FIELD(platform::TouchPad::ControlStyle, "Absolute", "Swipe")
