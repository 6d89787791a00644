#pragma once
// A dropped water load of the fire levels. It moves straight towards the first object tagged
// "enemy" (the fire) at 210 units/s without turning; its first hit on a fire pays the reward
// text, counts the level's water/fire counter down and puts the fire out (the object hit, or its
// parent where the level's row says so: the whole burning boat). The hit that brings the counter to
// zero or below completes the level as its row's completion says: stars by rule A, progress and,
// unless the level has failed, `levelFinished` 0.1 s later. A load lives 6 s, or 2 s after its hit.
//
// Scene: the water template (RescueWaterFire.waterForFire): a dynamic rigid body without gravity
// and a collider below the load's origin, so that it starts clear of the craft.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/physics/Collision.h"
#include "progress/LevelTable.h"
#include "state/MissionState.h"

namespace missions {

class WaterMoveTowardsFire : public platform::Component {
  COMPONENT(WaterMoveTowardsFire)
 public:
  static constexpr float kSpeed = 210;
  static constexpr float kLifetime = 6;
  // A load has hit a fire since the last load started; the craft's water button reads it.
  static inline bool& infoOfCollisionOfWaterwithFire =
      state::MissionState::WaterMoveTowardsFire::infoOfCollisionOfWaterwithFire;

  // Per run, read when the load starts.
  platform::Ref<platform::GameObject> target;
  bool activeAgain = false;  // a hit is being processed
  int levelNoOpen = 0;
  int starL5 = 0, starL19 = 0, starL20 = 0, starL21 = 0, starL22 = 0;
  int chapter1LevelUnlock = 0, waterRescue = 0, waterRescueCompletion = 0, chapUnlockCounter = 0;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const platform::Collision& collision) override;

  void ControlCollission();
  void WaterDestroy();
  void DisplayLevelFinish();

 private:
  void CompleteLevel(const progress::Completion& completion);
  int* StarsOf(int level);
};

}  // namespace missions
