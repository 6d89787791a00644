/*
 * Runs one physics step of arcade flight in Move and keeps the result in members that the getters
 * hand out. The steps work on shared state, so their order counts: attitude angles feed the
 * self-levelling, forward speed feeds drag, lift and torque, and the aerodynamic step supplies the
 * factor that scales both lift and torque. Start must have found a Rigidbody, or Move returns
 * before doing anything. The height indicator is refreshed from inside the drag step.
 */
#include "flight/AeroplaneController.h"

#include <cmath>

#include "flight/ButtonHandler.h"
#include "flight/InputAxisScrollbar.h"
#include "flight/SpeedUpToggle.h"
#include "platform/core/GameObject.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace flight {

using platform::Mathf;
using platform::Quaternion;
using platform::Vector3;

REGISTER_COMPONENT(AeroplaneController) {
  t.Field("m_MaxEnginePower", &AeroplaneController::m_MaxEnginePower)
      .Field("m_Lift", &AeroplaneController::m_Lift)
      .Field("m_ZeroLiftSpeed", &AeroplaneController::m_ZeroLiftSpeed)
      .Field("m_RollEffect", &AeroplaneController::m_RollEffect)
      .Field("m_PitchEffect", &AeroplaneController::m_PitchEffect)
      .Field("m_YawEffect", &AeroplaneController::m_YawEffect)
      .Field("m_BankedTurnEffect", &AeroplaneController::m_BankedTurnEffect)
      .Field("m_AerodynamicEffect", &AeroplaneController::m_AerodynamicEffect)
      .Field("m_AutoTurnPitch", &AeroplaneController::m_AutoTurnPitch)
      .Field("m_AutoRollLevel", &AeroplaneController::m_AutoRollLevel)
      .Field("m_AutoPitchLevel", &AeroplaneController::m_AutoPitchLevel)
      .Field("m_AirBrakesEffect", &AeroplaneController::m_AirBrakesEffect)
      .Field("m_ThrottleChangeSpeed", &AeroplaneController::m_ThrottleChangeSpeed)
      .Field("m_DragIncreaseFactor", &AeroplaneController::m_DragIncreaseFactor)
      .Method("Immobilize", &AeroplaneController::Immobilize)
      .Method("Reset", &AeroplaneController::Reset);
}

namespace {

// The height indicator's zero is world height 80; each band has a fill and an arrow height.
struct HeightBand {
  float low, high;  // inclusive
  float fill;
  float arrowY;
  bool anchored;    // written as the arrow's anchored position rather than its local position
};
// The ranges leave gaps, so a height of 80.5 matches no band, while the infinite ends catch
// everything below 80 and above 810.
constexpr HeightBand kBands[] = {
    {-Mathf::Infinity, 80, 0.02f, -80, false}, {81, 100, 0.1f, -71, false}, {101, 300, 0.3f, -39, true},
    {301, 400, 0.5f, -9, false},               {401, 600, 0.7f, 21, false}, {601, 809, 0.8f, 36, false},
    {810, Mathf::Infinity, 1.0f, 65, false},
};
constexpr float kArrowX = -343.6f;

// Needs a vector of non-zero length; both callers test for that before they call.
Vector3 Normalised(Vector3 v) { return v / v.magnitude(); }

// The arrow's local position. A UI object is placed by its anchored position, which stands for its
// local x and y; z stays on the transform.
Vector3 ArrowLocal(const platform::Image& arrow, const platform::RectTransform* rect) {
  const Vector3 local = arrow.transform().localPosition();
  if (!rect) return local;
  return {rect->anchoredPosition.x, rect->anchoredPosition.y, local.z};
}

}  // namespace

// Each HUD object is optional. A name that isn't found leaves its reference as it was, and
// UpdateHeightIndicator tests each one before use.
void AeroplaneController::OnEnable() {
  if (platform::GameObject* g = platform::GameObject::Find("HeightText"))
    heigtOfCraft = g->GetComponent<platform::Text>();
  if (platform::GameObject* g = platform::GameObject::Find("ImageFillFlyHeightCraft"))
    ImagefillBarForHeight = g->GetComponent<platform::Image>();
  if (platform::GameObject* g = platform::GameObject::Find("ImagePerfectEarly")) {
    arrowUpDownHeightOfCraft = g->GetComponent<platform::Image>();
    _rectTransform = g->GetComponent<platform::RectTransform>();
  }
}

void AeroplaneController::Start() {
  m_Rigidbody = GetComponent<platform::Rigidbody>();
  // These are the baselines from which CalculateDrag works out the drag anew each step, so earlier
  // steps do not pile up in it.
  if (m_Rigidbody) {
    m_OriginalDrag = m_Rigidbody->drag;
    m_OriginalAngularDrag = m_Rigidbody->angularDrag;
  }
  // The craft rolls on its wheels while on the ground.
  for (platform::Transform* child : transform().children())
    for (platform::WheelCollider* wheel : child->gameObject().GetComponentsInChildren<platform::WheelCollider>())
      wheel->motorTorque = 0.18f;
}

void AeroplaneController::Move(float rollInput, float pitchInput, float yawInput, float throttleInput, bool airBrakes) {
  if (!m_Rigidbody) return;
  const float dt = platform::Time::fixedDeltaTime();

  // While the throttle bar has been raised every step starts at full power and leaves a call
  // that drops it to 20 seven seconds later; the calls are never cancelled.
  if (InputAxisScrollbar::ignoreInputAxisBarControl) {
    // Set before ControlThrottle runs, so the engine power of this same step already uses the cap
    // of 40.
    m_MaxEnginePower = 40;
    Invoke(&AeroplaneController::ResetSpeed, 7);
  }

  rollInput_ = rollInput;
  pitchInput_ = pitchInput;
  yawInput_ = yawInput;
  throttleInput_ = throttleInput;
  airBrakes_ = airBrakes;

  // Clamping comes before AutoLevel, which replaces inputs that are exactly zero with its own
  // corrections.
  ClampInputs();
  CalculateRollAndPitchAngles();
  AutoLevel();
  CalculateForwardSpeed();
  ControlThrottle(dt);
  CalculateDrag(dt);
  // Must come before the force and torque steps, since both scale by the m_AeroFactor set here.
  CaluclateAerodynamicEffect(dt);
  CalculateLinearForces();
  CalculateTorque();
  CalculateAltitude();
}

void AeroplaneController::ClampInputs() {
  rollInput_ = Mathf::Clamp(rollInput_, -1.0f, 1.0f);
  pitchInput_ = Mathf::Clamp(pitchInput_, -1.0f, 1.0f);
  yawInput_ = Mathf::Clamp(yawInput_, -1.0f, 1.0f);
  throttleInput_ = Mathf::Clamp(throttleInput_, -1.0f, 1.0f);
}

void AeroplaneController::CalculateRollAndPitchAngles() {
  // Both angles come from level directions seen in the craft's own axes. With the nose 30 degrees
  // up, the level forward is about (0, -0.5, 0.87) locally, so pitchAngle_ is about -0.52: nose up
  // is negative. rollAngle_ is positive when the craft leans to its right.
  Vector3 flatForward = transform().forward();
  flatForward.y = 0;
  // Nose straight up or down: no heading to measure against, the angles keep their values. The
  // threshold only absorbs float noise of a vertical nose (a length of 1e-5).
  if (!(flatForward.sqrMagnitude() > 1e-10f)) return;
  flatForward = Normalised(flatForward);
  const Vector3 localFlatForward = transform().InverseTransformDirection(flatForward);
  pitchAngle_ = std::atan2(localFlatForward.y, localFlatForward.z);
  const Vector3 flatRight = Vector3::Cross(Vector3::up(), flatForward);
  const Vector3 localFlatRight = transform().InverseTransformDirection(flatRight);
  rollAngle_ = std::atan2(localFlatRight.y, localFlatRight.x);
}

void AeroplaneController::AutoLevel() {
  m_BankedTurnAmount = std::sin(rollAngle_);
  // Levelling acts only on an axis without input. At a roll angle of 0.5 and m_AutoRollLevel 0.2
  // the roll input becomes -0.1, against the bank.
  if (rollInput_ == 0) rollInput_ = -rollAngle_ * m_AutoRollLevel;
  // The bank term is squared, so left and right banks raise the nose alike: sin(0.5) is 0.48, and
  // with m_AutoTurnPitch 0.5 it adds about -0.115.
  if (pitchInput_ == 0)
    pitchInput_ = -pitchAngle_ * m_AutoPitchLevel - Mathf::Abs(m_BankedTurnAmount * m_BankedTurnAmount * m_AutoTurnPitch);
}

void AeroplaneController::CalculateForwardSpeed() {
  const Vector3 localVelocity = transform().InverseTransformDirection(m_Rigidbody->velocity());
  // Moving backwards counts as zero speed, which also removes lift, control torque and the pull
  // toward the nose.
  forwardSpeed_ = Mathf::Max(0.0f, localVelocity.z);
}

void AeroplaneController::ControlThrottle(float dt) {
  if (m_Immobilized) throttleInput_ = -1;
  // The input is a rate, not a position. At full input, 0.3 per second and a step of 0.02 the
  // throttle gains 0.006, so going from empty to full takes over three seconds.
  throttle_ = Mathf::Clamp01(throttle_ + throttleInput_ * dt * m_ThrottleChangeSpeed);
  enginePower_ = throttle_ * m_MaxEnginePower;
}

void AeroplaneController::CalculateDrag(float dt) {
  const float extraDrag = m_Rigidbody->velocity().magnitude() * m_DragIncreaseFactor;
  // The air brake multiplies the whole drag, baseline included. With a baseline of 0.1, speed 40
  // and factor 0.001 the drag is 0.14, or 0.42 with a brake effect of 3.
  m_Rigidbody->SetDrag(airBrakes_ ? (m_OriginalDrag + extraDrag) * m_AirBrakesEffect : m_OriginalDrag + extraDrag);
  m_Rigidbody->SetAngularDrag(m_OriginalAngularDrag * forwardSpeed_);

  // Holding the brake grows the drag step by step; this step already used the old factor.
  if (ButtonHandler::infoBreak)
    m_DragIncreaseFactor += 0.001f;
  else
    m_DragIncreaseFactor = 0.001f;

  UpdateHeightIndicator(dt);

  // The new cap reaches ControlThrottle only in the next step, after its throttle-engaged rule.
  if (SpeedUpToggle::singleSpeed)
    m_MaxEnginePower = 20;
  else if (SpeedUpToggle::doubleSpeed)
    m_MaxEnginePower = 40;
}

void AeroplaneController::UpdateHeightIndicator(float dt) {
  // The label counts from height 80, so 125.5 formats 45.5. Between 80 and 81 it keeps its last
  // text.
  const float h = transform().position().y;
  if (platform::Text* label = heigtOfCraft) {
    if (h >= 81)
      label->text = platform::NumberFormat::Custom(h - 80, "##.# F");
    else if (h <= 80)
      label->text = "0000F";
  }

  const HeightBand* band = nullptr;
  for (const HeightBand& b : kBands)
    if (h >= b.low && h <= b.high) band = &b;
  if (!band) return;  // between two bands: unchanged

  // With a step of 0.02 this is 0.01, so each call closes a hundredth of the remaining gap: a fill
  // of 0.5 heading for 0.3 becomes 0.498.
  const float k = dt * 0.5f;
  if (platform::Image* fill = ImagefillBarForHeight) fill->fillAmount = Mathf::Lerp(fill->fillAmount, band->fill, k);
  if (platform::Image* arrow = arrowUpDownHeightOfCraft) {
    platform::RectTransform* rect = _rectTransform;
    const Vector3 p = Vector3::Lerp(ArrowLocal(*arrow, rect), {kArrowX, band->arrowY, 0}, k);
    if (rect) rect->anchoredPosition = {p.x, p.y};
    // An anchored band writes the anchored position alone; without a RectTransform the local
    // position is the only place left to write.
    if (!band->anchored || !rect) arrow->transform().SetLocalPosition(p);
  }
}

void AeroplaneController::CaluclateAerodynamicEffect(float dt) {
  const Vector3 velocity = m_Rigidbody->velocity();
  // A craft at rest has no flight direction to normalise. Its forward speed is zero too, so the
  // m_AeroFactor kept from before has no effect on lift or torque.
  if (!(velocity.magnitude() > 0)) return;
  const Vector3 forward = transform().forward();
  const float cosine = Vector3::Dot(forward, Normalised(velocity));
  // 1 when flying straight along the nose, 0.25 at 60 degrees off it and 0 when sliding sideways.
  m_AeroFactor = cosine * cosine;

  // The pull grows with speed: flying straight at 50 with effect 0.02 and a step of 0.02, the
  // blend is 0.02 per step.
  const Vector3 newVelocity =
      Vector3::Lerp(velocity, forward * forwardSpeed_, m_AeroFactor * forwardSpeed_ * m_AerodynamicEffect * dt);
  m_Rigidbody->SetVelocity(newVelocity);
  if (newVelocity.sqrMagnitude() > 0)
    m_Rigidbody->MoveRotation(Quaternion::Slerp(m_Rigidbody->rotation(),
                                                Quaternion::LookRotation(newVelocity, transform().up()),
                                                m_AerodynamicEffect * dt));
}

void AeroplaneController::CalculateLinearForces() {
  Vector3 force = transform().forward() * enginePower_;
  // Perpendicular to both the flight path and the wings, so it points up in level flight and tilts
  // with the bank.
  const Vector3 liftDirection = Vector3::Cross(m_Rigidbody->velocity(), transform().right()).normalized();
  // Fades from 1 at rest to 0 at m_ZeroLiftSpeed: with 300, a speed of 150 gives 0.5. A setting of
  // zero means no lift and avoids dividing by zero.
  const float zeroLiftFactor =
      m_ZeroLiftSpeed != 0 ? Mathf::Clamp01((forwardSpeed_ - m_ZeroLiftSpeed) / (0 - m_ZeroLiftSpeed)) : 0.0f;
  const float lift = forwardSpeed_ * forwardSpeed_ * m_Lift * zeroLiftFactor * m_AeroFactor;
  force += liftDirection * lift;
  m_Rigidbody->AddForce(force);
}

void AeroplaneController::CalculateTorque() {
  const platform::Transform& t = transform();
  Vector3 torque = t.right() * (pitchInput_ * m_PitchEffect) + t.up() * (yawInput_ * m_YawEffect) +
                   t.forward() * (-rollInput_ * m_RollEffect) + t.up() * (m_BankedTurnAmount * m_BankedTurnEffect);
  // Scaling by forward speed leaves the controls without effect at a standstill, and weakens them
  // as the craft slides off its nose direction.
  m_Rigidbody->AddTorque(torque * (forwardSpeed_ * m_AeroFactor));
}

void AeroplaneController::CalculateAltitude() {
  // The ray starts 10 below the craft, which keeps colliders above that point out of its way, and
  // the 10 is added back: a hit at 35 gives 45. Without a hit the altitude is the world height.
  const Vector3 origin = transform().position() - Vector3::up() * 10;
  platform::RaycastHit hit;
  if (platform::Physics::Raycast(origin, -Vector3::up(), hit))
    altitude_ = hit.distance + 10;
  else
    altitude_ = transform().position().y;
}

}  // namespace flight
