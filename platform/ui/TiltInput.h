#pragma once
// Steering by tilting the device. The sideways tilt (right edge down is positive) and the forward
// tilt (top edge down is positive, counted from how the device was held when the control was
// switched on), in degrees, divided by fullTiltAngle and scaled by sensitivity, are written
// within -1..1 to two named axes each frame. Acceleration is read in screen axes (x right, y up,
// z out of the screen; lying flat reads 0, 0, -1).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector3.h"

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

  // Sideways and forward tilt of an acceleration, in degrees.
  static float SidewaysAngle(Vector3 g);
  static float ForwardAngle(Vector3 g);
  // Takes the current hold as neutral.
  void Calibrate();

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  float neutralForward_ = 0;
};

}  // namespace platform
