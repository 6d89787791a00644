#pragma once
// A forward sphere sensor of the missile levels. When its sweep meets a body tagged "enemy" it
// blows it up (explosion and wreck at the sensor), counts the level's targets down
// (`spikeBallCounter`, running beside the missiles' `missileHitCounter`) and 1.5 s later removes
// the target and switches the level's next target on. With no targets left it records the
// level's progress and finishes the level (without stars).
//
// Scene: on the player craft, looking along its nose: a short sweep (`sphereRadius`,
// `maxDistance`) on the layers of the target bodies (`layerMask`), so flying into a target
// destroys it along with the craft. `blastParticles`, `destroyedBlastItem` (effect templates),
// `clipSoundDestroy` / `_audioSource`, and the targets of each missile level in the order they
// are switched on (entry [n] when n targets are left).
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "state/MissionState.h"

namespace missions {

class SpikeBallKillersFourthLevel : public platform::Component {
  COMPONENT(SpikeBallKillersFourthLevel)
 public:
  using Objects = std::vector<platform::Ref<platform::GameObject>>;

  static inline int& spikeBallCounter = state::MissionState::SpikeBallKillersFourthLevel::spikeBallCounter;
  static inline bool& controlUpdate = state::MissionState::SpikeBallKillersFourthLevel::controlUpdate;

  float sphereRadius = 5;
  float maxDistance = 30;
  int layerMask = ~0;
  platform::Ref<platform::GameObject> blastParticles, destroyedBlastItem;
  platform::AudioClipHandle clipSoundDestroy;
  platform::Ref<platform::AudioSource> _audioSource;
  Objects levelFourthItems, levelEleventhItems, leveltwelthItems, levelthirtheenthItems, levelFourteenththItems;

  // Per run: the last sweep and its result.
  platform::RaycastHit hitOutside;
  platform::Ref<platform::GameObject> currentHitObject;
  float currentHitDistance = 0;
  platform::Vector3 origin, direction;
  platform::Ref<platform::GameObject> instantiatedObject;
  int levelNoOpen = 0, chapter1LevelUnlock = 0, destroyCurrentLevel = 0, destroyCompletion = 0, chapUnlockCounter = 0;

  void Start() override;
  void Update() override;
  void HitBoatHide();

 private:
  const Objects* TargetsOf(int level) const;
  void RecordCompletion();

  bool missileLevel_ = false;   // the level's row counts missile hits
  bool removesParent_ = false;  // a hit removes the body's parent (the boats), else the body (the posts)
};

}  // namespace missions
