#pragma once
// Steering by tilting the device. The sideways tilt (right edge down is positive) and the forward
// tilt (top edge down is positive), in degrees counted from the neutral hold, divided by
// fullTiltAngle and scaled by sensitivity, are written within -1..1 to two named axes each frame.
// Acceleration is read in screen axes (x right, y up, z out of the screen; lying flat reads 0, 0,
// -1). The neutral hold is the forward tilt held when the control is switched on
// (calibrateOnEnable), or one set from outside: a preset posture or a full re-centre on the hold
// of the moment (TiltCalibration).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector3.h"
#include "platform/input/TiltCalibration.h"

namespace platform {

class TiltInput : public Component {
  COMPONENT(TiltInput)
 public:
  std::string horizontalAxisName = "Mouse X";
  std::string verticalAxisName = "Mouse Y";
  bool useHorizontal = true;
  bool useVertical = true;
  float fullTiltAngle = 40.0f;
  float sensitivity = 1.0f;
  bool calibrateOnEnable = true;

  // Sideways and forward tilt of an acceleration, in degrees.
  static float SidewaysAngle(Vector3 g);
  static float ForwardAngle(Vector3 g);
  // Takes the current forward tilt as neutral (sideways stays counted from level).
  void Calibrate();
  // Takes the whole current hold as neutral, sideways tilt included.
  void Recentre();
  // A neutral hold given as its gravity (TiltCalibration::HoldAt for a posture).
  void SetNeutral(Vector3 gravity) { calibration_.SetNeutral(gravity); }
  const TiltCalibration& calibration() const { return calibration_; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  TiltCalibration calibration_;
};

}  // namespace platform
