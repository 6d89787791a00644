/*
 * Arms the water button from physics contacts and runs one drop at a time. Trigger callbacks arm
 * or disarm the button and sound the alarm, Update disarms it when no rescue area exists or the
 * water has hit, and LateUpdate arms it again if the craft was inside an area a moment ago.
 * ThrowWater starts a drop, and OrignalPivotPosition ends it by returning the camera pivot and
 * allowing the next one. Delayed calls also release the alarm and close the hint panel.
 */
#include "missions/RescueWaterFire.h"

#include "missions/WaterMoveTowardsFire.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace missions {

using platform::GameObject;

namespace {
constexpr std::string_view kRescueArea = "Areaofrescue";
// A physics step in a rescue area within this many seconds keeps the button armed at the end
// of the frame (see LateUpdate).
constexpr float kStayGrace = 0.05f;
}  // namespace

REGISTER_COMPONENT(RescueWaterFire) {
  using R = RescueWaterFire;
  t.Field("buttonThrowWater", &R::buttonThrowWater)
      .Field("imageHighlighted", &R::imageHighlighted)
      .Field("imageSimple", &R::imageSimple)
      .Field("imageOfDetection", &R::imageOfDetection)
      .Field("waterForFire", &R::waterForFire)
      .Field("cameraPosition", &R::cameraPosition)
      .Field("orignalPivotPosition", &R::orignalPivotPosition)
      .Field("alarmingTune", &R::alarmingTune)
      .Field("_instruction_Text", &R::_instruction_Text)
      .Field("panelInstructions", &R::panelInstructions)
      .Method("ThrowWater", &R::ThrowWater)
      .Method("IntstructFunc", &R::IntstructFunc)
      .Method("TextInstructions", &R::TextInstructions)
      .Method("TextInstructionsRemove", &R::TextInstructionsRemove)
      .Method("ControlSoundAlaram", &R::ControlSoundAlaram)
      .Method("OrignalPivotPosition", &R::OrignalPivotPosition);
}

void RescueWaterFire::Start() {
  controlThrowingWater = false;
  controlSound = false;
  cameraPivot = GameObject::FindWithTag("CameraPivot");
  if (!_audioSource) _audioSource = GetComponent<platform::AudioSource>();
}

void RescueWaterFire::Update() {
  // This is tested each frame, since an area that vanishes may not report an exit. The null
  // picture leaves the button's sprite as it is.
  if (!GameObject::FindWithTag(kRescueArea) || WaterMoveTowardsFire::infoOfCollisionOfWaterwithFire) {
    SetButton(false, nullptr);
    if (imageOfDetection) imageOfDetection->SetActive(false);
  }
}

// A stay noted at 10.00 s still arms the button at 10.04 s but not at 10.06 s, which bridges
// frames without a physics step.
void RescueWaterFire::LateUpdate() {
  // Taps are handled at the start of the next frame, after this frame's update has disarmed the
  // button following a hit; a craft still inside a rescue area must find it armed, or a second
  // fire could never be reached.
  if (platform::Time::time() - lastStayTime_ <= kStayGrace && GameObject::FindWithTag(kRescueArea))
    SetButton(true, &imageHighlighted);
}

void RescueWaterFire::OnTriggerEnter(platform::Collider& other) {
  if (!other.gameObject().TagContains(kRescueArea)) return;
  SetButton(true, nullptr);
  Alarm();
}

void RescueWaterFire::OnTriggerStay(platform::Collider& other) {
  if (!other.gameObject().TagContains(kRescueArea)) return;
  // The count drops to 0 with the first hint, so the following physics steps do not schedule it
  // again until the panel has closed.
  if (count > 0) {
    IntstructFunc();
    count -= 1;
  }
  SetButton(true, &imageHighlighted);
  Alarm();
  lastStayTime_ = platform::Time::time();
}

void RescueWaterFire::OnTriggerExit(platform::Collider& other) {
  if (!other.gameObject().TagContains(kRescueArea)) return;
  SetButton(false, &imageSimple);
  // Any engine time is at least 1 s past this value, beyond the grace, so LateUpdate stops arming
  // at once.
  lastStayTime_ = -1;
}

void RescueWaterFire::SetButton(bool interactable, const platform::SpriteHandle* picture) {
  if (!buttonThrowWater) return;
  buttonThrowWater->interactable = interactable;
  if (picture) {
    if (auto* image = buttonThrowWater->GetComponent<platform::Image>()) image->sprite = *picture;
  }
}

// Stay contacts call this on every physics step; the flag thins them out to one sound per 0.3 s.
void RescueWaterFire::Alarm() {
  if (controlSound) return;
  if (_audioSource && alarmingTune) _audioSource->PlayOneShot(alarmingTune, 0.9f);
  controlSound = true;
  Invoke(&RescueWaterFire::ControlSoundAlaram, 0.3f);
}

void RescueWaterFire::ThrowWater() {
  // A press during a drop releases no second load and leaves the camera pivot where it is.
  if (!controlThrowingWater) {
    if (waterForFire) {
      if (GameObject* water = platform::Instantiate(*waterForFire, transform().position(), transform().rotation()))
        water->SetActive(true);
    }
    if (cameraPivot && cameraPosition) cameraPivot->transform().SetPosition(cameraPosition->position());
    controlThrowingWater = true;
  }
  Invoke(&RescueWaterFire::OrignalPivotPosition, 4.0f);
}

void RescueWaterFire::IntstructFunc() {
  // This hint exists in English only.
  if (_instruction_Text) _instruction_Text->text = "Tap water throw button to extinguish fire..";
  Invoke(&RescueWaterFire::TextInstructions, 0.2f);
  // Both delays count from this call, so the panel shows for about 7.8 s.
  Invoke(&RescueWaterFire::TextInstructionsRemove, 8.0f);
}

void RescueWaterFire::TextInstructions() {
  if (panelInstructions) panelInstructions->SetActive(true);
}

void RescueWaterFire::TextInstructionsRemove() {
  if (panelInstructions) panelInstructions->SetActive(false);
  // Lets the hint appear again if the craft is still in an area or enters another.
  count = 1;
}

void RescueWaterFire::ControlSoundAlaram() { controlSound = false; }

void RescueWaterFire::OrignalPivotPosition() {
  // The marker's position is read now, not remembered from the press, so the pivot goes to
  // wherever the marker has moved meanwhile.
  if (cameraPivot && orignalPivotPosition) cameraPivot->transform().SetPosition(orignalPivotPosition->transform().position());
  controlThrowingWater = false;
}

}  // namespace missions
