#pragma once
// Reads the steering axes once per physics step and flies the craft: the roll and pitch axes
// name a target bank and pitch angle (fractions of maxRollAngle / maxPitchAngle), and the
// command is the remaining error to it, saturated at one radian. Each steering axis first passes
// through the player's dead zone, sensitivity and (pitch) inversion, read from the store when the
// component starts.
#include "flight/AxisResponse.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "state/FlightState.h"

namespace flight {

class AeroplaneController;

class AeroplaneUserControl4Axis : public platform::Component {
  COMPONENT(AeroplaneUserControl4Axis)
 public:
  // Degrees; the sensitivity setting writes both (they last for the run, not saved).
  static inline float& maxRollAngle = state::FlightState::maxRollAngle;
  static inline float& maxPitchAngle = state::FlightState::maxPitchAngle;

  platform::Ref<AeroplaneController> m_Aeroplane;
  float m_Throttle = 0;
  bool m_AirBrakes = false;
  float m_Yaw = 0;

  AxisResponse rollResponse, pitchResponse, yawResponse;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void AdjustInputForMobileControls(float& roll, float& pitch, float& throttle) const;
};

}  // namespace flight
