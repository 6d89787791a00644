#pragma once
// The player's neutral hold of a tilted device, as a pure transform of the measured gravity: the
// gravity read at the neutral hold maps onto lying flat (0, 0, -1 in screen axes), and every
// other reading is turned the same way, so tilt angles count from the neutral hold. Without a
// neutral hold the gravity passes unchanged. Used by the tilt steering (platform/ui/TiltInput).
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace platform {

class TiltCalibration {
 public:
  // The gravity (in g) of a device held still with its top edge down by forwardDegrees (negative:
  // the top edge raised towards the player) and level sideways.
  static Vector3 HoldAt(float forwardDegrees);

  // Takes a gravity reading as the neutral hold; a reading of (about) zero length clears it.
  void SetNeutral(Vector3 gravity);
  void Clear();
  bool calibrated() const { return calibrated_; }
  // The neutral hold as a unit vector (lying flat when not calibrated).
  Vector3 neutral() const { return neutral_; }

  Vector3 Apply(Vector3 gravity) const { return calibrated_ ? rotation_ * gravity : gravity; }

 private:
  bool calibrated_ = false;
  Vector3 neutral_{0, 0, -1};
  Quaternion rotation_ = Quaternion::identity();
};

}  // namespace platform
