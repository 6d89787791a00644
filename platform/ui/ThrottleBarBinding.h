#pragma once
// Marks the throttle bar (on its Scrollbar's object) and moves it from the desktop: PageUp or
// Shift raise it and PageDown or Ctrl lower it by `rate` per second, the gamepad's right and left
// triggers likewise in proportion, and each notch of the mouse wheel by scrollStep; X or the
// gamepad's d-pad down cut it to 0. The bar's own value-changed actions run as if it were dragged. Nothing moves while the game is paused, while
// the bar is hidden or not interactable, or while an input field takes typed text.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/input/KeyCode.h"

namespace platform {

class ThrottleBarBinding : public Component {
  COMPONENT(ThrottleBarBinding)
 public:
  float rate = 0.5f;
  float scrollStep = 0.05f;

  // Other keys (by name) and gamepad button for raising, lowering and cutting, as the player chose.
  void SetKeys(const std::vector<std::string>& raise, const std::vector<std::string>& lower,
               const std::vector<std::string>& cut, std::string cutGamepadButton);

  void Update() override;

 private:
  std::vector<KeyCode> raiseKeys_{KeyCode::PageUp, KeyCode::LeftShift, KeyCode::RightShift};
  std::vector<KeyCode> lowerKeys_{KeyCode::PageDown, KeyCode::LeftControl};
  std::vector<KeyCode> cutKeys_{KeyCode::X};
  std::string cutButton_ = "Gamepad DPadDown";
};

}  // namespace platform
