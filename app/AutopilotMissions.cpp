#include "app/AutopilotMissions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "app/ScenarioScript.h"
#include "missions/CatchBalloons.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "play/AllCraftCollisionControls.h"
#include "progress/LevelTable.h"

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
  // Past it on the side it is not, and above.
  const platform::Transform& t = player.transform();
  const Vector3 right = t.right();
  const float side = Vector3::Dot(bird->transform().position() - t.position(), right) > 0 ? -1.0f : 1.0f;
  goal.point = bird->transform().position() + right * (side * 160.0f) + Vector3{0, 70, 0};
  goal.axis = Vector3::zero();
  return true;
}

// A target inside one of the craft's turning circles cannot be turned onto: fly on straight
// until it is outside them.
Vector3 Reachable(const GameObject& player, const Vector3& target) {
  constexpr float kTurnRadius = 340;
  const platform::Transform& t = player.transform();
  Vector3 forward = t.forward();
  forward.y = 0;
  if (forward.sqrMagnitude() < 1e-6f) return target;
  forward = forward.normalized();
  const Vector3 right{forward.z, 0, -forward.x};
  const Vector3 flat{target.x, t.position().y, target.z};
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 centre = t.position() + right * (side * kTurnRadius);
    if (Vector3::Distance(flat, centre) < kTurnRadius * 0.95f)
      return t.position() + forward * 400 + Vector3{0, target.y - t.position().y, 0};
  }
  return target;
}

// Ground ahead (hills, the mountains round the world): climb and turn back towards home.
bool TerrainAhead(const GameObject& player, const Vector3& home, AutopilotMissions::Goal& goal) {
  const platform::Transform& t = player.transform();
  Vector3 forward = t.forward();
  forward.y = 0;
  if (forward.sqrMagnitude() < 1e-6f) return false;
  forward = forward.normalized();
  platform::RaycastHit hit;
  if (!platform::Physics::Raycast(t.position(), forward, hit, 700, platform::Physics::AllLayers,
                                  platform::QueryTriggerInteraction::Ignore))
    return false;
  if (!hit.collider || !hit.collider->gameObject().TagContains("environment")) return false;
  goal.point = Vector3{home.x, t.position().y + 150, home.z};
  goal.axis = Vector3::zero();
  return true;
}

// The coins and cans of a level root in the order they are laid out: the next one left that is
// ahead or still far; one that is near but not ahead is left for the next lap.
GameObject* NextInOrder(const GameObject& player, const char* root) {
  static int next = 0;  // one level per run
  GameObject* parent = platform::SceneManager::GetActiveScene().FindPath(root);
  if (!parent) return nullptr;
  const Vector3 p = player.transform().position();
  const Vector3 forward = player.transform().forward();
  const auto& children = parent->transform().children();
  const int count = static_cast<int>(children.size());
  for (int k = 0; k < count; ++k) {
    const int i = (next + k) % count;
    GameObject& g = children[i]->gameObject();
    if (!g.activeInHierarchy() || g.destroyPending()) continue;
    const Vector3 to = g.transform().position() - p;
    const float d = to.magnitude();
    if (d < 700 && Vector3::Dot(to / std::max(d, 1.0f), forward) < 0.3f) continue;
    next = i;
    return &g;
  }
  return nullptr;
}

bool Inside(const Vector3& q, float x0, float x1, float z0, float z1) {
  return q.x >= x0 && q.x <= x1 && q.z >= z0 && q.z <= z1;
}

// Level 39's checkpoints near the edge of their rectangle are approached along the edge, so the
// craft does not run on into the mountains beyond it.
Vector3 AlongTheEdges(const Vector3& from, const Vector3& checkpoint) {
  Vector3 axis = checkpoint - from;
  axis.y = 0;
  if (checkpoint.x < -1300 || checkpoint.x > 1300) axis.x = 0;
  if (checkpoint.z < -900 || checkpoint.z > 900) axis.z = 0;
  return axis.sqrMagnitude() > 1 ? axis.normalized() : Vector3::zero();
}

}  // namespace

bool AutopilotMissions::FindGoal(int level, const GameObject& player, Goal& goal) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  if (!row) return false;
  const Vector3 p = player.transform().position();
  const std::string root = "Levels/Level" + std::to_string(level);
  // The levels that start on the carrier are flown over the sea east of the coast.
  const bool sea = (row->propsOn & progress::props::Sea) != 0;
  goal.axis = Vector3::zero();
  goal.throttle = 1;
  if (row->opponent == progress::OpponentKind::CargoDrop) {
    if (TerrainAhead(player, Vector3{-500, 280, 200}, goal)) return true;
    if (GameObject* drop = Nearest(player, "stunt", 1500, -0.2f)) {
      // Aim where the sinking item will be when the craft gets there.
      const float eta = Vector3::Distance(p, drop->transform().position()) / 110.0f;
      goal.point = Reachable(player, drop->transform().position() + Vector3{0, -8.0f * eta, 0});
      return true;
    }
    GameObject* cargo = platform::SceneManager::GetActiveScene().FindPath(root + "/CargoPlane");
    if (!cargo) return false;
    const platform::Transform& c = cargo->transform();
    goal.point = c.position() - c.forward() * 120.0f - Vector3{0, 12, 0};
    const float behind = Vector3::Distance(p, goal.point);
    // Keep station behind it; full power for the take-off.
    const platform::Rigidbody* body = player.GetComponent<platform::Rigidbody>();
    const bool slow = body && body->velocity().magnitude() < 100;
    goal.throttle = slow ? 1.0f : behind < 200 ? 0.35f : behind < 500 ? 0.7f : 1.0f;
    goal.point = Reachable(player, goal.point);
    return true;
  }
  if (row->spawnAhead > 0) {
    // The coin levels: coins and fuel spawn ahead of the craft; over the sea it keeps over open
    // water east of the coast.
    const Vector3 home = sea ? Vector3{2000, 220, 600} : Vector3{-600, 230, 150};
    if (AvoidBirds(player, goal) || TerrainAhead(player, home, goal)) return true;
    auto usable = [&](GameObject* g) {
      return g && (!sea || Inside(g->transform().position(), 1000, 3000, -2800, 3000));
    };
    GameObject* target = nullptr;
    if (FuelLeft() < 0.45f) target = Nearest(player, "fuel", 4000, -1);
    if (!usable(target)) target = Nearest(player, "stunt", 450, 0.9f);  // a spawned one just ahead
    bool inRow = false;
    if (!usable(target) && !sea) {
      target = NextInOrder(player, root.c_str());
      inRow = target != nullptr;
    }
    if (!usable(target)) target = Nearest(player, "stunt", 3000, 0.3f);
    if (!usable(target)) target = Nearest(player, "fuel", 3000, 0.3f);
    if (usable(target)) {
      // Coins face the way they are flown through: aim a little beyond along that way, so the
      // craft flies down a row instead of swerving from coin to coin.
      const Vector3 at = target->transform().position();
      const Vector3 way = target->transform().forward();
      const Vector3 to = (at - p).normalized();
      goal.point = Reachable(player, Vector3::Dot(to, way) > (inRow ? 0.3f : 0.8f) ? at + way * 150.0f : at);
      return true;
    }
    // Nothing to take: a circuit where the next spawns come up ahead.
    goal.point = Circuit(p, home, 900);
    return true;
  }
  if (row->checkpointChain) {
    if (TerrainAhead(player, Vector3{0, 290, 0}, goal)) return true;
    GameObject* checkpoint = Nearest(player, "stunt", 1e6f, -1);
    if (!checkpoint) return false;
    goal.point = Reachable(player, checkpoint->transform().position());
    if (goal.point == checkpoint->transform().position()) goal.axis = AlongTheEdges(p, goal.point);
    return true;
  }
  if (missions::CatchBalloons::CatchesNeeded(level) > 0) {
    const Vector3 home = sea ? Vector3{1900, 230, 700} : Vector3{-700, 300, -150};
    if (TerrainAhead(player, home, goal)) return true;
    if (GameObject* balloon = Nearest(player, "stunt", 3000, -0.3f)) {
      goal.point = Reachable(player, balloon->transform().position());
      return true;
    }
    // Between parachutes: a wide circuit over open country, where the next one appears ahead.
    goal.point = Circuit(p, home, 1000);
    return true;
  }
  if (row->parachuteLanding && AllCraftCollisionControls::_circleCounter <= 1) {
    // Two lights taken: back over the airfield from the north for the jump.
    goal.point = kJumpApproach;
    if (p.z < kJumpApproach.z + 200) goal.point = Vector3{kRunwayX, 770, kRunwayZ - 400};
    return true;
  }
  return false;
}

bool AutopilotMissions::Jump(int level, const GameObject& player, ScriptHooks& hooks) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  if (!row || !row->parachuteLanding) return false;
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
  static const bool trace = std::getenv("CONTRAIL_AUTOPILOT_TRACE") != nullptr;
  if (trace) {
    static int frame = 0;
    if (++frame % 60 == 0) {
      const Vector3 j = jumper->transform().position(), c = player.transform().position();
      std::fprintf(stderr, "autopilot jumper=(%.0f %.0f %.0f) craft=(%.0f %.0f %.0f) failed=%d finished=%d\n", j.x, j.y, j.z,
                   c.x, c.y, c.z, AllCraftCollisionControls::levelFailed ? 1 : 0,
                   AllCraftCollisionControls::levelFinished ? 1 : 0);
    }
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
