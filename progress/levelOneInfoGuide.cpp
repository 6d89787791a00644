/*
 * Runs a controls tour from a fixed timetable: after a first delay one method queues all the steps
 * together, and each step sets an animation parameter, writes its text and queues the panel's
 * opening and closing. Steps do not wait for one another, so changing one offset means checking it
 * against the panel times of its neighbours.
 */
#include "progress/levelOneInfoGuide.h"

#include "platform/core/GameObject.h"

namespace progress {

REGISTER_COMPONENT(levelOneInfoGuide) {
  using G = levelOneInfoGuide;
  t.Field("imagePointingTutorial", &G::imagePointingTutorial)
      .Field("_instructionPanel", &G::_instructionPanel)
      .Field("_infoText", &G::_infoText)
      .Method("StartTutorials", &G::StartTutorials)
      .Method("ThrottleAnim", &G::ThrottleAnim)
      .Method("JoyStickAnim", &G::JoyStickAnim)
      .Method("BreakAnim", &G::BreakAnim)
      .Method("SpeedAnim", &G::SpeedAnim)
      .Method("CameraAnim", &G::CameraAnim)
      .Method("CloseOrHide", &G::CloseOrHide)
      .Method("PanelOn", &G::PanelOn)
      .Method("PanelOff", &G::PanelOff);
}

void levelOneInfoGuide::Start() {
  if (imagePointingTutorial) _animatorPointingImage = imagePointingTutorial->GetComponent<platform::Animator>();
  Invoke(&levelOneInfoGuide::StartTutorials, 5.0f);
}

void levelOneInfoGuide::StartTutorials() {
  // An unset hand ends the tour here as well, because Start then finds no animator. The panel and
  // its text stay as the scene left them.
  if (!_animatorPointingImage) return;
  using G = levelOneInfoGuide;
  // These delays count from this call, 5 s after Start, so the first step runs at 7 s and the
  // closing one at 55 s.
  Invoke(&G::ThrottleAnim, 2.0f);
  Invoke(&G::JoyStickAnim, 10.0f);
  Invoke(&G::BreakAnim, 20.0f);
  Invoke(&G::SpeedAnim, 30.0f);
  Invoke(&G::CameraAnim, 45.0f);
  Invoke(&G::CloseOrHide, 50.0f);
}

void levelOneInfoGuide::ThrottleAnim() {
  Step("throttle", "It's JoyStick, You can Move Airplane Up/Down and Move Towards Left/Right", 1, 8);
}

void levelOneInfoGuide::JoyStickAnim() {
  // The throttle step's panel closes at 10 s, the moment this step is due. Opening at once can
  // spare the second that Step waits; whichever call runs last, the panel is open again at 11 s.
  PanelOn();
  Step("joystick", "It's Break, to Slow Down if it's out of control", 1, 8);
}

void levelOneInfoGuide::BreakAnim() { Step("break", "It's Speed Up/Down Airplane", 1, 8); }

void levelOneInfoGuide::SpeedAnim() { Step("speed", "It's for different Camera View of Airplane", 1, 8); }

void levelOneInfoGuide::CameraAnim() { Step("camera", "It's Pause Button for Game Pause", 1, 8); }

void levelOneInfoGuide::CloseOrHide() {
  // The hand goes 5 s after the pause text is written, while that text is still up: its panel
  // closes 8 s after the camera step began.
  if (imagePointingTutorial) imagePointingTutorial->SetActive(false);
  Invoke(&levelOneInfoGuide::PanelOn, 1.0f);
  Invoke(&levelOneInfoGuide::PanelOff, 7.0f);
}

void levelOneInfoGuide::PanelOn() {
  if (_instructionPanel) _instructionPanel->SetActive(true);
}

void levelOneInfoGuide::PanelOff() {
  if (_instructionPanel) _instructionPanel->SetActive(false);
}

void levelOneInfoGuide::Step(std::string_view parameter, std::string_view text, float onAfter, float offAfter) {
  if (_animatorPointingImage) _animatorPointingImage->SetBool(parameter, true);
  if (_infoText) _infoText->text = text;
  Invoke(&levelOneInfoGuide::PanelOn, onAfter);
  Invoke(&levelOneInfoGuide::PanelOff, offAfter);
}

}  // namespace progress
