#pragma once
// The guidance arrow: every frame it turns towards the objects the player should fly to next.
// Sits on the 3-D arrow object near the craft. Scene: targets are found by their tags ("enemy",
// "stunt", "RingsCheckPoints", "Finish", matched as substrings on active objects).
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector3.h"

namespace play {

class LookAtCheckPoints : public platform::Component {
  COMPONENT(LookAtCheckPoints)
 public:
  float speed = 1;      // turn rate, radians per second
  int levelNoOpen = 0;  // "LevelNoOpen", read at start
  platform::Ref<platform::GameObject> enemies;
  platform::Ref<platform::GameObject> stuntsTarget;
  platform::Ref<platform::GameObject> RingsTargets;
  platform::Ref<platform::GameObject> finishTarget;

  void Start() override;
  void Update() override;
  // Looks the targets up and turns towards each present one in the order enemy, stunt, rings,
  // finish; the last present one has the final say.
  void CheckLevelandMoveArrow();

  // Turns `from` towards `to` by at most maxRadians (never past it); the length of `from` is kept.
  static platform::Vector3 RotateTowards(platform::Vector3 from, platform::Vector3 to, float maxRadians);

 private:
  void TurnTowards(const platform::GameObject& target, platform::Vector3 heading);
  bool StuntsIgnored() const;
};

}  // namespace play
