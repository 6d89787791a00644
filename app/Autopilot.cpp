#include "app/Autopilot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/AutopilotMissions.h"
#include "app/AutopilotStunt.h"
#include "app/ScenarioScript.h"
#include "flight/AeroplaneController.h"
#include "flight/ButtonHandler.h"
#include "flight/InputAxisScrollbar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Scrollbar.h"
#include "play/AllCraftCollisionControls.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"

namespace contrail {

using platform::GameObject;
using platform::Mathf;
using platform::Vector3;

namespace {

constexpr float kStickDegrees = 80;     // the stick's full travel in attitude degrees
constexpr float kMaxBank = 45;          // degrees
constexpr float kMaxClimb = 18;         // degrees
constexpr float kRotateSpeed = 55;      // forward speed at which the nose comes up on take-off

// The emergency landing: down the home runway from the south, to a point inside the airfield box.
const Vector3 kLandingPoint{130, 83.5f, -100};
const Vector3 kGlideStart{130, 140, -1000};
const Vector3 kLandingTurnPoint{130, 150, -1400};
constexpr float kFinalStartZ = -1100;

float SignedHeading(Vector3 from, Vector3 to) {
  // Degrees to turn right (positive) to face `to` from `from`, both flattened.
  float a = std::atan2(from.x, from.z);
  float b = std::atan2(to.x, to.z);
  return Mathf::DeltaAngle(a * Mathf::Rad2Deg, b * Mathf::Rad2Deg);
}

// The first active object whose tag contains part, as the guidance arrow finds it.
GameObject* FirstWithTag(const char* part) { return GameObject::FindWithTagContaining(part); }

}  // namespace

Vector3 Autopilot::PassAxis(const GameObject& target) {
  const platform::Transform* parent = target.transform().parent();
  if (parent && target.name().find("Entry") != std::string::npos) {
    std::string exitName = target.name();
    exitName.replace(exitName.find("Entry"), 5, "Exit");
    for (platform::Transform* sibling : parent->children())
      if (sibling->gameObject().name() == exitName)
        return (sibling->position() - target.transform().position()).normalized();
  }
  return target.transform().forward();
}

Autopilot::Autopilot(ScriptHooks& hooks)
    : hooks_(hooks), stunt_(std::make_unique<AutopilotStunt>()), strike_(hooks) {}
Autopilot::~Autopilot() = default;

void Autopilot::HoldBrake(bool held) {
  if (held == braking_) return;
  // As the HUD's brake button does on press and release.
  GameObject* button = platform::SceneManager::GetActiveScene().FindFirst([](GameObject& g) {
    auto* handler = g.GetComponent<flight::ButtonHandler>();
    return g.activeInHierarchy() && handler && handler->Name == "Brake";
  });
  if (!button) return;
  auto* handler = button->GetComponent<flight::ButtonHandler>();
  if (held)
    handler->SetAxisBreakState();
  else
    handler->SetAxisNeutralState();
  braking_ = held;
}

void Autopilot::HoldAirBrakes(bool held) {
  if (held == airBraking_) return;
  // As the HUD's air-brake button does on press and release; it may be pressed many times a
  // second, so the button is found once.
  if (!airBrakeButton_) {
    GameObject* button = platform::SceneManager::GetActiveScene().FindFirst([](GameObject& g) {
      auto* handler = g.GetComponent<flight::ButtonHandler>();
      return g.activeInHierarchy() && handler && handler->Name == "Fire1";
    });
    if (!button) return;
    airBrakeButton_ = button->GetComponent<flight::ButtonHandler>();
  }
  flight::ButtonHandler* handler = airBrakeButton_;
  if (held)
    handler->SetDownState();
  else
    handler->SetUpState();
  airBraking_ = held;
}

void Autopilot::TapWhenShown(const char* action, bool& tapped) {
  // Looking for a button walks the scene, so look once a second until it has been pressed.
  if (tapped || std::floor(time_) == std::floor(time_ - lastDt_)) return;
  std::string error;
  tapped = hooks_.Tap(action, error);
}

void Autopilot::SetThrottle(float value) {
  if (!throttleBar_ || !throttleBar_->isActiveAndEnabled()) {
    // Found again only when it is gone or hidden: a walk over the scene is not for every frame.
    throttleBar_ = nullptr;
    if (std::floor(time_) == std::floor(time_ - lastDt_)) return;
    GameObject* barObject = platform::SceneManager::GetActiveScene().FindFirst([](GameObject& g) {
      return g.activeInHierarchy() && g.GetComponent<flight::InputAxisScrollbar>() && g.GetComponent<platform::Scrollbar>();
    });
    if (!barObject) return;
    throttleBar_ = barObject->GetComponent<platform::Scrollbar>();
  }
  platform::Scrollbar* bar = throttleBar_;
  if (bar->IsInteractable() && std::fabs(bar->value() - value) > 1e-3f) bar->SetValue(value);
}

bool Autopilot::FindGoal(const GameObject& player, Goal& goal) {
  using play::AllCraftCollisionControls;
  const int level = platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen);
  if (AutopilotStunt::Handles(level)) return stunt_->FindGoal(level, player, goal);
  if (AutopilotStrike::Aim aim; strike_.FindAim(level, player, aim)) {
    goal.point = aim.point;
    goal.axis = aim.axis;
    goal.clearance = aim.clearance;
    return true;
  }
  // The arrow's order: the last present of enemy, stunt, rings, finish has the final say.
  GameObject* target = nullptr;
  for (const char* tag : {"enemy", "stunt", "RingsCheckPoints", "Finish"})
    if (GameObject* g = FirstWithTag(tag)) target = g;
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  if (row && row->emergencyLanding && AllCraftCollisionControls::_stuntConter <= 0) {
    // All tunnels flown: the emergency landing. South of the airfield first, then along the
    // runway's centre line (aiming a little ahead on it) down a glide path into the box.
    Vector3 p = player.transform().position();
    if (!onFinal_ && p.z < kFinalStartZ) onFinal_ = true;
    if (onFinal_ && p.z > kLandingPoint.z + 300) onFinal_ = false;  // too high: go round
    if (!onFinal_) {
      goal.point = kLandingTurnPoint;
      goal.axis = Vector3::zero();
      goal.landing = false;
      return true;
    }
    float aheadZ = std::min(p.z + 250.0f, kLandingPoint.z);
    float along = Mathf::Clamp01((aheadZ - kGlideStart.z) / (kLandingPoint.z - kGlideStart.z));
    goal.point = Vector3{kLandingPoint.x, Mathf::Lerp(kGlideStart.y, kLandingPoint.y, along), aheadZ};
    goal.axis = Vector3::zero();
    goal.landing = true;
    return true;
  }
  if (AutopilotMissions::Goal mission; AutopilotMissions::FindGoal(level, player, mission)) {
    goal.point = mission.point;
    goal.axis = mission.axis;
    goal.throttle = mission.throttle;
    return true;
  }
  if (!target) return false;
  goal.point = target->transform().position();
  goal.axis = PassAxis(*target);
  return true;
}

void Autopilot::Steer(const GameObject& player, const Goal& goal, float dt) {
  (void)dt;
  const platform::Transform& t = player.transform();
  const Vector3 position = t.position();
  auto* plane = player.GetComponent<flight::AeroplaneController>();
  const float speed = plane ? plane->ForwardSpeed() : 0;

  // Aim at a point on the approach line before the target, closer as the craft gets closer, so
  // it arrives lined up with the way through.
  Vector3 toTarget = goal.point - position;
  float distance = toTarget.magnitude();
  Vector3 aim = goal.point;
  if (goal.axis.sqrMagnitude() > 0.5f) {
    float along = Vector3::Dot(position - goal.point, goal.axis);
    if (along < 0)
      aim = goal.point - goal.axis * std::min(distance * 0.45f, 300.0f);
    else
      aim = goal.point - goal.axis * 450.0f;  // on the far side: go round and come back in line
  }
  Vector3 toAim = aim - position;

  float headingError = SignedHeading(t.forward(), toAim);
  float bank = Mathf::Clamp(headingError * 1.4f, -kMaxBank, kMaxBank);

  float horizontal = std::sqrt(toAim.x * toAim.x + toAim.z * toAim.z);
  float climb = std::atan2(toAim.y, std::max(horizontal, 1.0f)) * Mathf::Rad2Deg;
  // Keep clear of the ground on the way, except on the landing's final approach.
  platform::RaycastHit hit;
  float ground = platform::Physics::Raycast(position + Vector3{0, -2, 0}, Vector3::down(), hit, 2000) ? hit.distance : 1000;
  // Near the runway the glide path itself keeps clear of the trees before it.
  const bool nearTheRunway = goal.landing && Vector3::Distance(position, goal.point) < 1000;
  if (!nearTheRunway && ground < goal.clearance) climb = std::max(climb, 12.0f);
  climb = Mathf::Clamp(climb, -kMaxClimb, kMaxClimb);
  // A banked turn loses lift; pull a little more.
  climb += std::fabs(bank) * 0.15f;

  // On the runway: wings level, nose down until flying speed, then rotate.
  if (speed < kRotateSpeed && ground < 5) {
    bank = 0;
    climb = speed < kRotateSpeed * 0.8f ? 0.0f : 8.0f;
  }
  // Rolling out after a landing: wheels on the ground, nose a little down.
  if (goal.landing && goal.throttle == 0 && ground < 5) {
    bank = 0;
    climb = -2;
  }
  platform::Input::SetAxis("Mouse X", bank / kStickDegrees);
  platform::Input::SetAxis("Mouse Y", -climb / kStickDegrees);
  platform::Input::SetAxis("Horizontal", goal.yaw);
}

void Autopilot::BeforeFrame(float dt) {
  using play::AllCraftCollisionControls;
  time_ += dt;
  if (AllCraftCollisionControls::levelFinished || AllCraftCollisionControls::levelFailed) {
    if (endedAt_ < 0) endedAt_ = time_;
    platform::Input::SetAxis("Mouse X", 0);
    platform::Input::SetAxis("Mouse Y", 0);
    // A craft that has parked stays parked.
    if (braking_) SetThrottle(0);
    // Long enough for the end panel, its coin count-up and the experience.
    if (time_ - endedAt_ > 6) done_ = true;
    return;
  }
  // The briefing and the race start wait for the player.
  lastDt_ = dt;
  TapWhenShown("AcceptInstructions", accepted_);
  if (accepted_) TapWhenShown("StartCountingButton", raceStarted_);

  GameObject* player = GameObject::FindWithTag("Player");
  if (!player) return;
  const int level = platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen);
  if (AutopilotMissions::Jump(level, *player, hooks_)) return;  // the parachutist has the stick
  Goal goal;
  if (!FindGoal(*player, goal)) {
    SetThrottle(1);
    return;
  }
  SetThrottle(goal.throttle >= 0 ? goal.throttle : goal.landing ? 0.3f : 1.0f);
  HoldBrake(goal.brake);
  HoldAirBrakes(goal.airBrakes);
  Steer(*player, goal, dt);
  strike_.Press(platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen));
  // CONTRAIL_AUTOPILOT_TRACE=1 prints where it flies, once a second, for tuning.
  static const bool trace = std::getenv("CONTRAIL_AUTOPILOT_TRACE") != nullptr;
  if (trace && std::floor(time_) != std::floor(time_ - dt)) {
    Vector3 p = player->transform().position();
    auto* plane = player->GetComponent<flight::AeroplaneController>();
    std::fprintf(stderr, "autopilot t=%.0f pos=(%.0f %.0f %.0f) speed=%.0f goal=(%.0f %.0f %.0f)%s\n", time_, p.x, p.y,
                 p.z, plane ? plane->ForwardSpeed() : 0.0f, goal.point.x, goal.point.y, goal.point.z,
                 goal.landing ? " landing" : "");
  }
}

}  // namespace contrail
