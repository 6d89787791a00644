#pragma once
// The balloon levels 35-38, on the player craft: every 15 s (first after 20 s) a parachute appears
// 1020 units ahead of the craft while it flies; flying into one catches it, and the level's number
// of catches (8, 10, 12, 14) completes the level, records the balloon category and the stars.
//
// Scene: `balloonOrPerachute` (template: a parent with trigger children tagged "stunt"; it
// carries DestroySelf), `circleSound`. The craft's AudioSource plays the catch sound.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "state/MissionState.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"

namespace missions {

class CatchBalloons : public platform::Component {
  COMPONENT(CatchBalloons)
 public:
  // Catches still needed in the balloon level being played.
  static inline int& _stuntCounter = state::MissionState::CatchBalloons::_stuntCounter;

  platform::Ref<platform::GameObject> balloonOrPerachute;
  platform::AudioClipHandle circleSound;
  platform::Ref<platform::AudioSource> _audioSource;
  platform::Vector3 playerPositionForward;
  bool controlTrigger = false;  // catch cooldown
  int levelNoOpen = 0;
  int balloonCompletion = 0, chapUnlockCounter = 0, balloonCurrentLevel = 0;
  int starL35 = 0, starL36 = 0, starL37 = 0, starL38 = 0;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(platform::Collider& other) override;

  void InstantiateOneByOneRandom();  // the spawn step
  void TimeOptimizationControlTrigger();

  // Catches a balloon level needs (0 for other levels).
  static int CatchesNeeded(int level);
  // The spawn point ahead of the craft, in the craft's own frame.
  static constexpr float kAhead = 1020;

 private:
  bool BalloonLevel() const { return CatchesNeeded(levelNoOpen) > 0; }
  int& StarsOfLevel();
  void Complete();
};

}  // namespace missions
