#pragma once
// The projectile of an intro cut-scene (missile or water drop). It flies along its nose and
// homes on the object tagged "cutsceneenemy"; its hit ends the cut-scene (`fadeInOutInfo`),
// removes the target and, in the missile intros (levels 4 and 11, whose rows launch a missile),
// leaves a blast with its sound; the water drop of the other intros just disappears.
// A projectile that never hits is gone after 5 s.
//
// Scene: the missile and water templates of AllCutScenesScript: a dynamic rigid body without
// gravity and a collider; `blast`, `clipSoundDestroy`, `_audioSource`.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/physics/Collision.h"
#include "state/PresentationState.h"

namespace presentation {

class CutScenesMissileMove : public platform::Component {
  COMPONENT(CutScenesMissileMove)
 public:
  static constexpr float kForwardSpeed = 230;
  static constexpr float kHomingSpeed = 1500;
  static constexpr float kLifetime = 5;
  // A hit is being handled; shared by all cut-scene projectiles.
  static inline bool& activeAgain = state::PresentationState::CutScenesMissileMove::activeAgain;

  platform::Ref<platform::GameObject> blast;
  platform::AudioClipHandle clipSoundDestroy;
  platform::Ref<platform::AudioSource> _audioSource;

  // Per run.
  platform::Ref<platform::GameObject> target;
  int levelNoOpen = 0;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
  void ControlCollission();
  void MessileDestroy();

  // The homing step shared with the promo missiles: along the nose, then towards the target,
  // then face it.
  static void Home(platform::Transform& projectile, const platform::Vector3& target, float dt);
};

}  // namespace presentation
