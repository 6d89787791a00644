#pragma once
// The player craft's water drop in the fire levels (5 and 19-22). Inside a fire's rescue area
// (a trigger tagged "Areaofrescue") the water-throw button is armed and the alarm sounds every
// 0.3 s; a press drops a water load (which homes on the fire) and moves the camera pivot to a
// view of the drop for 4 s. Outside every area, and after a hit until the next drop starts, the
// button is disarmed.
//
// Scene: on the player craft (with its AudioSource). `buttonThrowWater` with `imageHighlighted` /
// `imageSimple`, the marker `imageOfDetection`, `waterForFire` (the water template, carrying
// WaterMoveTowardsFire), `cameraPosition` / `orignalPivotPosition` (where the camera pivot goes
// for a drop and returns to), `alarmingTune`, and the instruction panel with its label.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace missions {

class RescueWaterFire : public platform::Component {
  COMPONENT(RescueWaterFire)
 public:
  platform::Ref<platform::Button> buttonThrowWater;
  platform::SpriteHandle imageHighlighted, imageSimple;
  platform::Ref<platform::GameObject> imageOfDetection;
  platform::Ref<platform::GameObject> waterForFire;
  platform::Ref<platform::Transform> cameraPosition;
  platform::Ref<platform::GameObject> orignalPivotPosition;
  platform::AudioClipHandle alarmingTune;
  platform::Ref<platform::Text> _instruction_Text;
  platform::Ref<platform::GameObject> panelInstructions;

  // Per run.
  platform::Ref<platform::GameObject> cameraPivot;  // tagged "CameraPivot"
  platform::Ref<platform::AudioSource> _audioSource;
  bool controlSound = false;          // the alarm is cooling down
  bool controlThrowingWater = false;  // a drop is in progress
  int count = 1;                      // times the tap hint may still show before the panel next closes

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

  void ThrowWater();
  void IntstructFunc();
  void TextInstructions();
  void TextInstructionsRemove();
  void ControlSoundAlaram();
  void OrignalPivotPosition();

 private:
  void SetButton(bool interactable, const platform::SpriteHandle* picture);
  void Alarm();

  double lastStayTime_ = -1;  // engine time of the last physics step spent in a rescue area
};

}  // namespace missions
