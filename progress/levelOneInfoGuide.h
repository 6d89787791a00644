#pragma once
// A plainer controls tour for level 1 than the one of instructionsForUsers: 5 s after it starts,
// the pointing hand moves from control to control while the guide's own panel names each one
// (English only). A hand without an animation controller skips the whole tour.
//
// Scene: the hand (an object with an Animator that has the bool parameters "throttle",
// "joystick", "break", "speed" and "camera"), the guide's panel and its text label.
#include <string_view>

#include "platform/core/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/Text.h"

namespace progress {

class levelOneInfoGuide : public platform::Component {
  COMPONENT(levelOneInfoGuide)
 public:
  platform::Ref<platform::GameObject> imagePointingTutorial;
  platform::Ref<platform::Animator> _animatorPointingImage;  // taken from the hand at start
  platform::Ref<platform::GameObject> _instructionPanel;
  platform::Ref<platform::Text> _infoText;

  void Start() override;

  void StartTutorials();
  void ThrottleAnim();
  void JoyStickAnim();
  void BreakAnim();
  void SpeedAnim();
  void CameraAnim();
  void CloseOrHide();
  void PanelOn();
  void PanelOff();

 private:
  // Moves the hand on past a control and names the next one; the panel opens and closes later.
  void Step(std::string_view parameter, std::string_view text, float onAfter, float offAfter);
};

}  // namespace progress
