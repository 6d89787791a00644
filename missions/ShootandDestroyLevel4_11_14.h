#pragma once
// The player craft's missile sight and launcher in the missile levels (4 and 11-14: the rows that
// count missile hits). Each frame
// it looks straight ahead up to 1300 units: a target's detection volume (tag containing
// "SpikeBall") in line arms the missile button, sounds the alarm and puts the marker over the
// target (the object tagged "enemy") on screen; nothing in line disarms it. A press of the
// button ("fire") launches one homing missile, at most one every 2 s.
//
// Scene: on the player craft (with its AudioSource). `missileButton` with `imageHighlighted` /
// `imageSimple`, the HUD marker `imageOfDetection`, `FireItem[0]` the missile template (carries
// MissileMove), the clips, and the instruction panel with its label.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace missions {

class ShootandDestroyLevel4_11_14 : public platform::Component {
  COMPONENT(ShootandDestroyLevel4_11_14)
 public:
  static constexpr float kSightRange = 1300;
  static constexpr float kRelaunchDelay = 2;

  platform::Ref<platform::Button> missileButton;
  platform::SpriteHandle imageHighlighted, imageSimple;
  platform::Ref<platform::GameObject> imageOfDetection;
  std::vector<platform::Ref<platform::GameObject>> FireItem;
  platform::AudioClipHandle soundOfMissile, alarmingTune;
  platform::Ref<platform::AudioSource> audioSource;
  platform::Ref<platform::Text> _instruction_Text;
  platform::Ref<platform::GameObject> panelInstructions;

  // Per run.
  platform::RaycastHit hit;
  int levelNoOpen = 0;
  bool controlSound = false;        // the alarm is cooling down
  bool missileFireControl = false;  // a launch is cooling down
  int count = 1;                    // times the fire hint may still show before the panel next closes

  void Start() override;
  void Update() override;

  void FireMissile(std::string name);
  void IntstructFunc();
  void TextInstructions();
  void TextInstructionsRemove();
  void ControlSoundAlaram();
  void ControlMissileInst();

 private:
  void Arm(bool armed);
  void PlaceMarkerOver(const platform::GameObject& target);

  bool missileLevel_ = false;  // the level is won by missile hits (its row counts them)
};

}  // namespace missions
