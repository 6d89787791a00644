#include "app/AutopilotStrike.h"

#include <cstdio>
#include <cstdlib>

#include "app/ScenarioScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "progress/LevelTable.h"

namespace contrail {

using platform::GameObject;
using platform::Vector3;

namespace {
bool Counts(int level, progress::Counter counter) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  return row && row->counter == counter;
}
bool MissileLevel(int level) { return Counts(level, progress::Counter::MissileHit); }
bool RescueLevel(int level) { return Counts(level, progress::Counter::FireWater); }
constexpr const char* kMissileButton = "Canvas/screenScenData/HudManager/MissileButton";
constexpr const char* kWaterButton = "Canvas/screenScenData/HudManager/WaterButton";
constexpr float kPullUpDistance = 450;  // closer than this to a target not yet hit: climb over it
constexpr float kOverTarget = 180;
constexpr float kOverFire = 110;        // well inside the fire's rescue area
constexpr float kRingAim = 6;           // above a water ring's centre
constexpr float kStrikeClearance = 25;  // over the sea, to point the nose at a boat
constexpr float kRingClearance = 12;    // through a water ring, 18 above the sea
constexpr float kCruiseClearance = 60;
// A player presses again only when a press did not take: missiles fly about 3 s, a water load
// is followed by the camera for 4 s.
constexpr double kMissileTapInterval = 3.0;
constexpr double kWaterTapInterval = 1.0;
}  // namespace

bool AutopilotStrike::FindAim(int level, const GameObject& player, Aim& aim) {
  const Vector3 here = player.transform().position();
  if (MissileLevel(level)) {
    GameObject* target = GameObject::FindWithTag("enemy");
    if (!target) return false;
    const Vector3 at = target->transform().position();
    const float distance = Vector3::Distance(here, at);
    aim.axis = Vector3::zero();
    aim.point = distance < kPullUpDistance ? at + Vector3{0, kOverTarget, 0} : at;
    aim.clearance = distance < 1600 ? kStrikeClearance : kCruiseClearance;
    return true;
  }
  if (RescueLevel(level)) {
    if (GameObject* ring = GameObject::FindWithTagContaining("stunt")) {
      aim.point = ring->transform().position() + Vector3{0, kRingAim, 0};
      aim.axis = ring->transform().forward();
      aim.clearance = kRingClearance;
      return true;
    }
    GameObject* fire = GameObject::FindWithTag("enemy");
    if (!fire) return false;
    aim.point = fire->transform().position() + Vector3{0, kOverFire, 0};
    aim.axis = Vector3::zero();
    aim.clearance = kCruiseClearance;
    return true;
  }
  return false;
}

void AutopilotStrike::Press(int level) {
  if (MissileLevel(level)) TapIfArmed(missileButton_, kMissileButton, kMissileTapInterval);
  if (RescueLevel(level)) TapIfArmed(waterButton_, kWaterButton, kWaterTapInterval);
}

void AutopilotStrike::TapIfArmed(platform::Ref<platform::Button>& button, const char* path, double interval) {
  if (!button) {
    GameObject* g = platform::SceneManager::GetActiveScene().FindPath(path);
    if (g) button = g->GetComponent<platform::Button>();
    if (!button) return;
  }
  if (!button->isActiveAndEnabled() || !button->IsInteractable()) return;
  const double now = platform::Time::time();
  if (now - lastTap_ < interval) return;
  lastTap_ = now;
  std::string error;
  const bool tapped = hooks_.Tap(path, error);
  // CONTRAIL_AUTOPILOT_TRACE=1 prints each press, for tuning and for timing pictures.
  static const bool trace = std::getenv("CONTRAIL_AUTOPILOT_TRACE") != nullptr;
  if (trace && tapped) std::fprintf(stderr, "autopilot pressed %s at %.2f s\n", path, platform::Time::time());
}

}  // namespace contrail
