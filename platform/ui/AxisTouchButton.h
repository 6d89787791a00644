#pragma once
// An on-screen arrow button: held, it writes axisValue (+1 or -1) to a named axis; released, the
// axis goes back to 0, or to the value of its partner on the same axis if that one is still held.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class AxisTouchButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
  COMPONENT(AxisTouchButton)
 public:
  std::string axisName = "Horizontal";
  float axisValue = 1.0f;

  bool held() const { return pointer_ != kFree; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDisable() override { Release(); }

 private:
  static constexpr int kFree = -1000;
  void Release();
  int pointer_ = kFree;
};

}  // namespace platform
