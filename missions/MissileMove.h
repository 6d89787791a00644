#pragma once
// The homing missile of the missile levels. It flies along its nose and towards the first
// object tagged "enemy", turning to face it; its first hit on an "enemy" body pays the reward
// text, leaves a blast, counts the target down (`missileHitCounter`) and removes the target
// (the parent of the body hit). The hit that brings the counter to zero completes the level:
// progress, stars by rule A, and `levelFinished` unless the level has already failed. A missile
// lives 6 s, or 0.5 s after its hit.
//
// Scene: the missile template (FireItem[0] of ShootandDestroyLevel4_11_14): a dynamic rigid body
// without gravity and a collider, `blast` (explosion template), `clipSoundDestroy`, `_audioSource`.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/physics/Collision.h"
#include "state/MissionState.h"

namespace missions {

class MissileMove : public platform::Component {
  COMPONENT(MissileMove)
 public:
  static constexpr float kSpeed = 230;     // units/s along the nose, and as much again towards the target
  static constexpr float kLifetime = 6;
  // A hit is being handled; shared by all missiles, cleared by every new missile.
  static inline bool& activeAgain = state::MissionState::MissileMove::activeAgain;

  platform::Ref<platform::GameObject> blast;
  platform::AudioClipHandle clipSoundDestroy;
  platform::Ref<platform::AudioSource> _audioSource;

  // Per run, read when the missile starts.
  platform::Ref<platform::GameObject> target;
  int levelNoOpen = 0;
  int starL4 = 0, starL11 = 0, starL12 = 0, starL13 = 0, starL14 = 0;
  int chapter1LevelUnlock = 0, destroyCurrentLevel = 0, destroyCompletion = 0, chapUnlockCounter = 0;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const platform::Collision& collision) override;

  void EndResultOfLevelFinished();
  void MessileDestroy();
  void ControlCollission();

 private:
  int* StarsOf(int level);
};

}  // namespace missions
