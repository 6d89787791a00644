#include "app/AutopilotMissions.h"

#include <cmath>
#include <limits>
#include <string>

#include "app/ScenarioScript.h"
#include "missions/CatchBalloons.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "play/AllCraftCollisionControls.h"

namespace contrail {

using platform::GameObject;
using platform::Vector3;
using play::AllCraftCollisionControls;

namespace {

// The parking runway of level 8's landing (x, z of its middle) and where the jump is made.
constexpr float kRunwayX = -1300, kRunwayZ = -825;
const Vector3 kJumpApproach{-1300, 770, -150};

// The nearest active object whose tag contains part, ahead of the craft (cos of the angle off
// the nose at least minCos), within range.
GameObject* Nearest(const GameObject& player, const char* part, float range, float minCos) {
  const Vector3 p = player.transform().position();
  const Vector3 forward = player.transform().forward();
  GameObject* best = nullptr;
  float bestDistance = range;
  platform::SceneManager::GetActiveScene().FindFirst([&](GameObject& g) {
    if (!g.activeInHierarchy() || !g.TagContains(part) || !g.GetComponent<platform::Collider>()) return false;
    const Vector3 to = g.transform().position() - p;
    const float d = to.magnitude();
    if (d < bestDistance && (d < 1 || Vector3::Dot(to / d, forward) >= minCos)) {
      best = &g;
      bestDistance = d;
    }
    return false;
  });
  return best;
}

float FuelLeft() {
  GameObject* gauge = platform::SceneManager::GetActiveScene().FindPath("Canvas/screenScenData/HudManager/FuelGauge/ImageFillFuel");
  auto* image = gauge ? gauge->GetComponent<platform::Image>() : nullptr;
  return image ? image->fillAmount : 1.0f;
}

// A point ahead on a circuit round centre, flown anticlockwise seen from above.
Vector3 Circuit(const Vector3& p, const Vector3& centre, float radius) {
  const float angle = std::atan2(p.z - centre.z, p.x - centre.x) + 0.5f;
  return {centre.x + radius * std::cos(angle), centre.y, centre.z + radius * std::sin(angle)};
}

// Birds in the way: a point above the nearest one ahead, to fly over it.
bool AvoidBirds(const GameObject& player, AutopilotMissions::Goal& goal) {
  GameObject* bird = Nearest(player, "enemy", 900, 0.6f);
  if (!bird) return false;
  goal.point = bird->transform().position() + Vector3{0, 90, 0};
  goal.axis = Vector3::zero();
  return true;
}

}  // namespace

bool AutopilotMissions::FindGoal(int level, const GameObject& player, Goal& goal) {
  const Vector3 p = player.transform().position();
  goal.axis = Vector3::zero();
  goal.throttle = 1;
  if (level == 9) {
    if (GameObject* drop = Nearest(player, "stunt", 1500, -0.2f)) {
      // Aim where the sinking item will be when the craft gets there.
      const float eta = Vector3::Distance(p, drop->transform().position()) / 130.0f;
      goal.point = drop->transform().position() + Vector3{0, -12.0f * eta, 0};
      return true;
    }
    GameObject* cargo = platform::SceneManager::GetActiveScene().FindPath("Levels/Level9/CargoPlane");
    if (!cargo) return false;
    const platform::Transform& c = cargo->transform();
    goal.point = c.position() - c.forward() * 150.0f - Vector3{0, 30, 0};
    const float behind = Vector3::Distance(p, goal.point);
    goal.throttle = behind < 200 ? 0.35f : behind < 500 ? 0.7f : 1.0f;
    return true;
  }
  if (level == 10 || level == 40) {
    if (AvoidBirds(player, goal)) return true;
    GameObject* target = nullptr;
    if (FuelLeft() < 0.45f) target = Nearest(player, "fuel", 4000, -1);
    if (!target) target = Nearest(player, "stunt", 3000, 0.0f);
    if (!target) target = Nearest(player, "fuel", 3000, 0.0f);
    if (!target) target = Nearest(player, "stunt", 5000, -1);
    if (target) {
      goal.point = target->transform().position();
      return true;
    }
    // Nothing left to take: a circuit where the next spawns come up ahead.
    goal.point = Circuit(p, level == 10 ? Vector3{-500, 230, 300} : Vector3{1900, 220, 600}, 1000);
    return true;
  }
  if (missions::CatchBalloons::CatchesNeeded(level) > 0) {
    if (GameObject* balloon = Nearest(player, "stunt", 3000, -0.3f)) {
      goal.point = balloon->transform().position();
      return true;
    }
    // Between parachutes: a wide circuit over open country, where the next one appears ahead.
    const bool fromCarrier = level <= 36;
    goal.point = Circuit(p, fromCarrier ? Vector3{1900, 230, 700} : Vector3{-700, 300, -150}, 1000);
    return true;
  }
  if (level == 8 && AllCraftCollisionControls::_circleCounter <= 1) {
    // Two lights taken: back over the airfield from the north for the jump.
    goal.point = kJumpApproach;
    if (p.z < kJumpApproach.z + 200) goal.point = Vector3{kRunwayX, 770, kRunwayZ - 400};
    return true;
  }
  return false;
}

bool AutopilotMissions::Jump(int level, const GameObject& player, ScriptHooks& hooks) {
  if (level != 8) return false;
  GameObject* jumper = platform::SceneManager::GetActiveScene().FindFirst([](GameObject& g) {
    return g.activeInHierarchy() && g.name().rfind("Parachutist", 0) == 0;
  });
  if (!jumper) {
    if (AllCraftCollisionControls::_circleCounter > 1) return false;
    // Out over the runway's northern half, falling on it with a little steering.
    const Vector3 p = player.transform().position();
    if (std::fabs(p.x - kRunwayX) < 120 && p.z < -350 && p.z > -700) {
      std::string error;
      hooks.Tap("jumpButtonPress", error);
    }
    return false;
  }
  // Steer towards the middle of the runway as the camera sees it.
  const Vector3 to = Vector3{kRunwayX, 0, kRunwayZ} - Vector3{jumper->transform().position().x, 0, jumper->transform().position().z};
  Vector3 f = Vector3::forward();
  if (platform::Camera* camera = platform::Camera::main()) f = camera->transform().forward();
  f.y = 0;
  f = f.sqrMagnitude() > 1e-6f ? f.normalized() : Vector3::forward();
  const Vector3 r{f.z, 0, -f.x};
  const float scale = platform::Mathf::Clamp01(to.magnitude() / 60.0f);
  const Vector3 dir = to.sqrMagnitude() > 1 ? to.normalized() * scale : Vector3::zero();
  platform::Input::SetAxis("Mouse X", Vector3::Dot(dir, r));
  platform::Input::SetAxis("Mouse Y", Vector3::Dot(dir, f));
  return true;
}

}  // namespace contrail
