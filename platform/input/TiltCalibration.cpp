#include "platform/input/TiltCalibration.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace platform {

Vector3 TiltCalibration::HoldAt(float forwardDegrees) {
  const float a = forwardDegrees * Mathf::Deg2Rad;
  return {0, std::sin(a), -std::cos(a)};
}

void TiltCalibration::SetNeutral(Vector3 gravity) {
  const float length = gravity.magnitude();
  if (length < 1e-3f) {
    Clear();
    return;
  }
  neutral_ = gravity / length;
  const Vector3 flat{0, 0, -1};
  // Upside down (lying on one's back, screen facing down) the shortest turn is any half turn:
  // take the one about the screen's x axis, as a forward tilt would be.
  rotation_ = Vector3::Dot(neutral_, flat) < -0.9999f ? Quaternion::AngleAxis(180, Vector3{1, 0, 0})
                                                      : Quaternion::FromToRotation(neutral_, flat);
  calibrated_ = true;
}

void TiltCalibration::Clear() {
  calibrated_ = false;
  neutral_ = {0, 0, -1};
  rotation_ = Quaternion::identity();
}

}  // namespace platform
