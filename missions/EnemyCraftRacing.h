#pragma once
// A computer-flown craft that slides along its waypoints: the level-3 opponent, the leading
// craft of level 8 (its speed follows how far it has come), the cargo plane of level 9 that
// drops the items to catch, and a plain waypoint mover anywhere else. Its arrival at a finish
// line decides a race against the player.
//
// Scene: `wayPoints` (positions only; at least one), `minDist` (arrival radius), `speed`
// (units/s), `rand`, `go`; `balloonObjectThrown` (optional template dropped in level 9). Needs a
// trigger collider to meet the "Finish" trigger. The player is the object tagged "Player".
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/physics/Collider.h"
#include "progress/LevelTable.h"
#include "state/MissionState.h"

namespace missions {

class EnemyCraftRacing : public platform::Component {
  COMPONENT(EnemyCraftRacing)
 public:
  // The race is decided: by the first opponent at a finish line or by the player's finish.
  static inline bool& finishtrue = state::MissionState::EnemyCraftRacing::finishtrue;

  std::vector<platform::Ref<platform::GameObject>> wayPoints;
  int num = 0;
  float minDist = 5;
  float speed = 20;
  bool rand = false;
  bool go = true;
  int levelNoOpnen = 0;
  platform::Ref<platform::GameObject> player;
  float PlayerDistanceMaintain = 0;
  platform::Ref<platform::GameObject> balloonObjectThrown;
  bool controlUpdate = false;  // a level-9 drop is pending

  void Start() override;
  void Update() override;
  void OnTriggerEnter(platform::Collider& other) override;

  // Faces the current waypoint and moves towards it by at most speed x frame time.
  void Move();
  void BalloonDropOut();
  void UpdateControlling();

 private:
  using OpponentKind = progress::OpponentKind;
  OpponentKind Kind() const;
  void MoveOrArrive(float distance);
  void Level8Speed();
};

}  // namespace missions
