/*
 * Turns the measured acceleration into degrees, then into two axis values. Each enable takes a
 * fresh neutral forward angle, so re-enabling the control also recentres it.
 */
#include "platform/ui/TiltInput.h"

#include <cmath>

#include "platform/input/Input.h"

namespace platform {

REGISTER_COMPONENT(TiltInput) {
  t.Field("horizontalAxisName", &TiltInput::horizontalAxisName)
      .Field("verticalAxisName", &TiltInput::verticalAxisName)
      .Field("useHorizontal", &TiltInput::useHorizontal)
      .Field("useVertical", &TiltInput::useVertical)
      .Field("fullTiltAngle", &TiltInput::fullTiltAngle)
      .Field("sensitivity", &TiltInput::sensitivity)
      .Method("Calibrate", &TiltInput::Calibrate);
}

// Dividing by the length of the y-z part keeps the result within -90..90, whatever the forward
// tilt.
float TiltInput::SidewaysAngle(Vector3 g) {
  return std::atan2(g.x, std::sqrt(g.y * g.y + g.z * g.z)) * Mathf::Rad2Deg;
}

float TiltInput::ForwardAngle(Vector3 g) { return std::atan2(g.y, -g.z) * Mathf::Rad2Deg; }

void TiltInput::Calibrate() { neutralForward_ = ForwardAngle(Input::acceleration()); }

void TiltInput::OnEnable() { Calibrate(); }

void TiltInput::Update() {
  // Guards the division in axis below.
  if (fullTiltAngle <= 0) return;
  const Vector3 g = Input::acceleration();
  // With the defaults, 20 degrees give 20 / 40 = 0.5, and 40 degrees or more give 1.
  auto axis = [&](float degrees) { return Mathf::Clamp(degrees / fullTiltAngle * sensitivity, -1.0f, 1.0f); };
  if (useHorizontal) Input::SetAxis(horizontalAxisName, axis(SidewaysAngle(g)));
  if (useVertical) {
    float forward = ForwardAngle(g) - neutralForward_;
    // Takes the short way round: 170 - (-170) = 340 becomes -20.
    if (forward > 180) forward -= 360;
    if (forward < -180) forward += 360;
    Input::SetAxis(verticalAxisName, axis(forward));
  }
}

void TiltInput::OnDisable() {
  if (useHorizontal) Input::SetAxis(horizontalAxisName, 0);
  if (useVertical) Input::SetAxis(verticalAxisName, 0);
}

}  // namespace platform
