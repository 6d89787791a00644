#pragma once
// The autopilot's goals in the stunt, parking and calligraphy levels and level 7: carried rings
// and cages are aimed at where they will be, stars are flown along their figure, the closing show
// is flown straight and level, and after the last rescue of a parking level the craft lands on the
// parking runway from the north, rolls into the bay and brakes to a stop there.
#include "app/Autopilot.h"
#include "platform/core/Vector3.h"

namespace platform {
class GameObject;
}

namespace contrail {

class AutopilotStunt {
 public:
  // Level 7 and the stunt, parking and calligraphy levels.
  static bool Handles(int level);
  // Sets the goal for the coming frame; false when there is nothing to fly to.
  bool FindGoal(int level, const platform::GameObject& player, Autopilot::Goal& goal);

 private:
  bool ParkingGoal(const platform::GameObject& player, Autopilot::Goal& goal);
  void Predict(const platform::GameObject& target, Autopilot::Goal& goal, const platform::GameObject& player);

  const platform::GameObject* tracked_ = nullptr;
  platform::Vector3 trackedAt_;
  platform::Vector3 trackedVelocity_;
  bool extending_ = false;  // flying away from a target it could not turn onto, to come back at it
  bool onFinal_ = false;
  bool rolling_ = false;
};

}  // namespace contrail
