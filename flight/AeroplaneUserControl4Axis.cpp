/*
 * Feeds the flight model once per physics step: the responses loaded in Start shape the roll,
 * pitch and yaw axes, then AdjustInputForMobileControls turns roll and pitch into angle errors
 * before Move receives them, while yaw and throttle go through as rates of input.
 */
#include "flight/AeroplaneUserControl4Axis.h"

#include "flight/AeroplaneController.h"
#include "platform/core/Mathf.h"
#include "platform/input/Input.h"
#include "progress/StoreKeys.h"

namespace flight {

using platform::Input;
using platform::Mathf;

REGISTER_COMPONENT(AeroplaneUserControl4Axis) {}

void AeroplaneUserControl4Axis::Awake() { m_Aeroplane = GetComponent<AeroplaneController>(); }

void AeroplaneUserControl4Axis::Start() {
  namespace keys = progress::keys;
  rollResponse = AxisResponse::FromStore(keys::rollSensitivity, keys::rollDeadZone);
  pitchResponse = AxisResponse::FromStore(keys::pitchSensitivity, keys::pitchDeadZone, keys::invertPitch);
  yawResponse = AxisResponse::FromStore(keys::yawSensitivity, keys::yawDeadZone);
}

void AeroplaneUserControl4Axis::FixedUpdate() {
  float roll = rollResponse.Apply(Input::GetAxis("Mouse X"));
  float pitch = pitchResponse.Apply(Input::GetAxis("Mouse Y"));
  m_AirBrakes = Input::GetButton("Fire1");
  m_Yaw = yawResponse.Apply(Input::GetAxis("Horizontal"));
  m_Throttle = Input::GetAxis("Vertical");
  AdjustInputForMobileControls(roll, pitch, m_Throttle);
  if (AeroplaneController* plane = m_Aeroplane) plane->Move(roll, pitch, m_Yaw, m_Throttle, m_AirBrakes);
}

void AeroplaneUserControl4Axis::AdjustInputForMobileControls(float& roll, float& pitch, float& /*throttle*/) const {
  const AeroplaneController* plane = m_Aeroplane;
  const float rollAngle = plane ? plane->RollAngle() : 0.0f;
  const float pitchAngle = plane ? plane->PitchAngle() : 0.0f;
  // The factor turns degrees into radians, the unit of RollAngle. With maxRollAngle 45 and roll 1
  // the target is 0.785, so a craft banked at 0.5 gets 0.285; one banked past the target gets a
  // negative command that brings it back.
  roll = Mathf::Clamp(maxRollAngle * roll * 0.017453292f - rollAngle, -1.0f, 1.0f);
  pitch = Mathf::Clamp(maxPitchAngle * pitch * 0.017453292f - pitchAngle, -1.0f, 1.0f);
}

}  // namespace flight
