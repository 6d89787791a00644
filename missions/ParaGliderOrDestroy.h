#pragma once
// The parachutist of level 8: touching down on the runway (a trigger tagged "runway") takes the
// last target, scores the level's stars and finishes the level 2 s later; touching the ground,
// an obstacle or the water ("environment", "enemy", "lb_groundTarget") fails it 0.1 s later.
//
// Scene: `clapSound`; an AudioSource and a Rigidbody on the parachutist, a solid collider and a
// trigger sensor at its feet.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace missions {

class ParaGliderOrDestroy : public platform::Component {
  COMPONENT(ParaGliderOrDestroy)
 public:
  int levelNoOpen = 0;
  int starL8 = 0;
  int chapter1LevelUnlock = 0;
  platform::AudioClipHandle clapSound;
  platform::Ref<platform::AudioSource> _audioSource;
  platform::Ref<platform::Rigidbody> rigidBody;
  bool controlTrigger = false;    // landing cooldown
  bool controlCollision = false;  // the crash has been handled

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnCollisionEnter(const platform::Collision& collision) override;

  void TimeOptimizationForCircles();
  void TimeDelay();
  void LevelFailedTimeDelay();
  void RigidBodyCons();

  // Level 8's own star thresholds on the time left; returns the count written (0: none).
  static int ApplyLevel8Stars(int& stars, float timeLeft);

 private:
  bool LandingLevel() const;
};

}  // namespace missions
