#pragma once
// The autopilot's goals in the stunt, parking and calligraphy levels and level 7: carried rings
// are aimed at where they will be, carried cages are taken from behind along the track they fly
// (closing on them slowly with the air brakes), stars are flown along their figure, the closing show
// is flown straight and level, and after the last rescue of a parking level the craft lands on the
// parking runway from the north, rolls into the bay and brakes to a stop there.
#include <vector>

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
  bool CageGoal(const platform::GameObject& target, const platform::GameObject& player, Autopilot::Goal& goal);
  float TrackCurvature() const;
  platform::Vector3 TrackAhead(const platform::Vector3& entry, const platform::Vector3& axis, float distance) const;
  void RecordTrack(const platform::GameObject& target, const platform::Vector3& entry);
  void Predict(const platform::GameObject& target, Autopilot::Goal& goal, const platform::GameObject& player);

  const platform::GameObject* tracked_ = nullptr;
  platform::Vector3 trackedAt_;
  platform::Vector3 trackedVelocity_;
  // The way the cage being chased has flown, flattened, oldest first.
  const platform::GameObject* trackOf_ = nullptr;
  std::vector<platform::Vector3> track_;
  bool extending_ = false;  // flying away from a target it could not turn onto, to come back at it
  bool onFinal_ = false;
  bool rolling_ = false;
};

}  // namespace contrail
