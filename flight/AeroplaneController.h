#pragma once
// The arcade flight model of the player craft. AeroplaneUserControl4Axis calls Move once per
// physics step with roll, pitch, yaw, throttle and the air-brake switch; Move turns them into
// engine force, lift, torque, drag and a partial pull of the velocity toward the nose. It also
// drives the height indicator of the flight HUD and applies the engine-power caps of the
// throttle bar and the speed mode.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector3.h"

namespace platform {
class Rigidbody;
class Image;
class Text;
class RectTransform;
}  // namespace platform

namespace flight {

class AeroplaneController : public platform::Component {
  COMPONENT(AeroplaneController)
 public:
  // Tunables (scene fields).
  float m_MaxEnginePower = 40;       // cap of EnginePower; rewritten to 20 or 40 by the speed rules
  float m_Lift = 0.002f;             // lift per forward speed squared
  float m_ZeroLiftSpeed = 300;       // forward speed at which lift has faded out
  float m_RollEffect = 1;
  float m_PitchEffect = 1;
  float m_YawEffect = 0.2f;
  float m_BankedTurnEffect = 0.5f;   // yaw torque per unit of bank
  float m_AerodynamicEffect = 0.02f; // pull of velocity and rotation toward the nose, per second
  float m_AutoTurnPitch = 0.5f;
  float m_AutoRollLevel = 0.2f;
  float m_AutoPitchLevel = 0.2f;
  float m_AirBrakesEffect = 3;
  float m_ThrottleChangeSpeed = 0.3f;  // throttle change per second at full input
  float m_DragIncreaseFactor = 0.001f; // extra drag per unit of speed; grows while braking

  // Height indicator of the HUD, found by name when the component is enabled.
  platform::Ref<platform::Text> heigtOfCraft;
  platform::Ref<platform::Image> ImagefillBarForHeight;
  platform::Ref<platform::Image> arrowUpDownHeightOfCraft;
  platform::Ref<platform::RectTransform> _rectTransform;

  // Read-only state.
  float Altitude() const { return altitude_; }
  float Throttle() const { return throttle_; }
  bool AirBrakes() const { return airBrakes_; }
  float ForwardSpeed() const { return forwardSpeed_; }
  float EnginePower() const { return enginePower_; }
  float MaxEnginePower() const { return m_MaxEnginePower; }
  float RollAngle() const { return rollAngle_; }    // radians
  float PitchAngle() const { return pitchAngle_; }  // radians
  float RollInput() const { return rollInput_; }
  float PitchInput() const { return pitchInput_; }
  float YawInput() const { return yawInput_; }
  float ThrottleInput() const { return throttleInput_; }
  float AeroFactor() const { return m_AeroFactor; }
  float BankedTurnAmount() const { return m_BankedTurnAmount; }

  void Move(float rollInput, float pitchInput, float yawInput, float throttleInput, bool airBrakes);
  // From now on the throttle winds down every step.
  void Immobilize() { m_Immobilized = true; }
  void Reset() { m_Immobilized = false; }
  // The delayed call of the throttle-engaged rule.
  void ResetSpeed() { m_MaxEnginePower = 20; }

  void OnEnable() override;
  void Start() override;

 private:
  void ClampInputs();
  void CalculateRollAndPitchAngles();
  void AutoLevel();
  void CalculateForwardSpeed();
  void ControlThrottle(float dt);
  void CalculateDrag(float dt);
  void UpdateHeightIndicator(float dt);
  void CaluclateAerodynamicEffect(float dt);
  void CalculateLinearForces();
  void CalculateTorque();
  void CalculateAltitude();

  platform::Ref<platform::Rigidbody> m_Rigidbody;
  float m_OriginalDrag = 0;
  float m_OriginalAngularDrag = 0;
  float m_AeroFactor = 0;
  float m_BankedTurnAmount = 0;
  bool m_Immobilized = false;

  float altitude_ = 0;
  float throttle_ = 0;
  bool airBrakes_ = false;
  float forwardSpeed_ = 0;
  float enginePower_ = 0;
  float rollAngle_ = 0;
  float pitchAngle_ = 0;
  float rollInput_ = 0;
  float pitchInput_ = 0;
  float yawInput_ = 0;
  float throttleInput_ = 0;
};

}  // namespace flight
