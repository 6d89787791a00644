#pragma once
// An opponent of the races in levels 15-18: it slides along the waypoint list of the level being
// played at the speed the level's table gives for the waypoint it heads for, turning to face it.
// The first opponent at a finish line loses the race for the player and fills the race-result
// pictures (the opponents first and second, the player third). In any other level it stays put.
//
// Scene: `wayPoints1`..`wayPoints4` (levels 15..18; positions only; the level's list holds at
// least one), `minDist` (arrival radius), `rand`, `go`; the result images `image1Pilot`,
// `image2Pilot`, `image3pilot`, the opponent pilot sprites `imageOfOponentRacer` (at least 6) and
// `_referenceAllAirCraftCollissionControl` (the player's contact rules, for their pilot sprites).
// Needs a trigger collider to meet the "Finish" trigger.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "state/MissionState.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "play/AllCraftCollisionControls.h"

namespace missions {

class WayPointMovmentAI : public platform::Component {
  COMPONENT(WayPointMovmentAI)
 public:
  // An opponent has reached the finish line in levels 15-18.
  static inline bool& finishtrue = state::MissionState::WayPointMovmentAI::finishtrue;

  using Path = std::vector<platform::Ref<platform::GameObject>>;
  Path wayPoints1, wayPoints2, wayPoints3, wayPoints4;
  int num = 0;
  float minDist = 5;
  float speed = 0;  // units per frame, recomputed every frame
  bool rand = false;
  bool go = true;
  int levelNoOpnen = 0;
  float dist = 0;
  int _pilotcounter = 0;
  platform::Ref<platform::Image> image1Pilot, image2Pilot, image3pilot;
  std::vector<platform::SpriteHandle> imageOfOponentRacer;
  platform::Ref<play::AllCraftCollisionControls> _referenceAllAirCraftCollissionControl;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(platform::Collider& other) override;

  // Faces the current waypoint and moves towards it by at most `speed`.
  void Move();

  // The table speed (units/s) of a race level for the waypoint index being approached.
  static float TableSpeed(int level, int index);

 private:
  const Path* LevelPath() const;
};

}  // namespace missions
