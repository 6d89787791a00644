/*
 * Converts the device's acceleration into two input axes. Calibrate, Recentre and SetNeutral store
 * a neutral hold in calibration_, and Update passes each reading through it before measuring the
 * angles.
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
      .Field("calibrateOnEnable", &TiltInput::calibrateOnEnable)
      .Method("Calibrate", &TiltInput::Calibrate)
      .Method("Recentre", &TiltInput::Recentre);
}

// Measures x against the length of the y-z part, so the result stays within -90..90 degrees. For g
// = (0.5, 0, -0.866) it is about 30.
float TiltInput::SidewaysAngle(Vector3 g) {
  return std::atan2(g.x, std::sqrt(g.y * g.y + g.z * g.z)) * Mathf::Rad2Deg;
}

// Lying flat, (0, 0, -1) gives atan2(0, 1) = 0; gravity wholly along +y gives 90.
float TiltInput::ForwardAngle(Vector3 g) { return std::atan2(g.y, -g.z) * Mathf::Rad2Deg; }

void TiltInput::Calibrate() { calibration_.SetNeutral(TiltCalibration::HoldAt(ForwardAngle(Input::acceleration()))); }

void TiltInput::Recentre() { calibration_.SetNeutral(Input::acceleration()); }

void TiltInput::OnEnable() {
  if (calibrateOnEnable) Calibrate();
}

void TiltInput::Update() {
  // Guards the division below; the axes aren't written in that case.
  if (fullTiltAngle <= 0) return;
  const Vector3 g = calibration_.Apply(Input::acceleration());
  // With the defaults, 20 degrees gives 20 / 40 * 1 = 0.5, and anything past 40 stays at 1.
  auto axis = [&](float degrees) { return Mathf::Clamp(degrees / fullTiltAngle * sensitivity, -1.0f, 1.0f); };
  if (useHorizontal) Input::SetAxis(horizontalAxisName, axis(SidewaysAngle(g)));
  if (useVertical) Input::SetAxis(verticalAxisName, axis(ForwardAngle(g)));
}

void TiltInput::OnDisable() {
  if (useHorizontal) Input::SetAxis(horizontalAxisName, 0);
  if (useVertical) Input::SetAxis(verticalAxisName, 0);
}

}  // namespace platform
