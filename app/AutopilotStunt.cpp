#include "app/AutopilotStunt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "flight/AeroplaneController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "play/AllCraftCollisionControls.h"
#include "progress/LevelTable.h"

namespace contrail {

using platform::GameObject;
using platform::Mathf;
using platform::Vector3;
using play::AllCraftCollisionControls;

namespace {

// The parking runway runs along z at x = -1300 from z = -1200 to -450; the bay is at its south
// end. The craft comes in from the north: round a turn point, down a glide path to touch down
// just past the northern threshold, then rolls south into the bay.
constexpr float kRunwayX = -1300;
const Vector3 kTurnPoint{kRunwayX, 190, 1000};
const Vector3 kGlideStart{kRunwayX, 150, 250};
const Vector3 kTouchDown{kRunwayX, 83, -560};
const Vector3 kBay{kRunwayX, 81, -1080};
constexpr float kFinalStartZ = 600;

using progress::LevelCategory;

LevelCategory CategoryOf(int level) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  return row ? row->category : LevelCategory::Story;
}

// The level ends at its parking bay (the finish the rescues open).
bool ParksAtTheEnd(int level) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  if (!row) return false;
  for (const progress::TargetRule& rule : row->targets)
    if (rule.action == progress::TargetAction::ParkingFinish && row->completion.ending == progress::Ending::FinishAfter4s)
      return true;
  return false;
}

}  // namespace

bool AutopilotStunt::Handles(int level) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  if (!row) return false;
  const LevelCategory c = row->category;
  return c == LevelCategory::Stunt || c == LevelCategory::Parking || c == LevelCategory::Calligraphy ||
         row->completion.ending == progress::Ending::ClosingShow;
}

void AutopilotStunt::Predict(const GameObject& target, Autopilot::Goal& goal, const GameObject& player) {
  // Carried rings and cages move: aim where they will be when the craft gets there.
  const Vector3 at = target.transform().position();
  const float dt = platform::Time::deltaTime();
  if (&target == tracked_ && dt > 0)
    trackedVelocity_ = Vector3::Lerp(trackedVelocity_, (at - trackedAt_) / dt, 0.2f);
  else
    trackedVelocity_ = Vector3::zero();
  tracked_ = &target;
  trackedAt_ = at;
  const float distance = Vector3::Distance(at, player.transform().position());
  const float lead = std::min(distance / 120.0f, 6.0f);
  goal.point = at + trackedVelocity_ * lead;
}

bool AutopilotStunt::FindGoal(int level, const GameObject& player, Autopilot::Goal& goal) {
  const Vector3 p = player.transform().position();
  if (AllCraftCollisionControls::infoAboutLevel7SGS) {
    // The closing show: straight and level towards the figure.
    Vector3 ahead = player.transform().forward();
    ahead.y = 0;
    goal.point = p + ahead.normalized() * 500.0f;
    goal.axis = Vector3::zero();
    return true;
  }
  const LevelCategory category = CategoryOf(level);
  if (ParksAtTheEnd(level) && AllCraftCollisionControls::_stuntConter <= 0) return ParkingGoal(player, goal);
  {
    // Climbing out after the take-off: wings level until clear of the deck and its island.
    platform::RaycastHit hit;
    const bool low = platform::Physics::Raycast(p + Vector3{0, -2, 0}, Vector3::down(), hit, 40);
    Vector3 nose = player.transform().forward();
    nose.y = 0;
    if (low && p.y < 160 && nose.sqrMagnitude() > 0) {
      goal.point = p + nose.normalized() * 500.0f + Vector3{0, 80, 0};
      goal.axis = Vector3::zero();
      return true;
    }
  }

  const bool carried = category == LevelCategory::Stunt;
  const char* tag = carried ? "RingsCheckPoints" : "stunt";
  GameObject* target = GameObject::FindWithTagContaining(tag);
  if (!target) {
    // Nothing left to fly to (level 27 finishing): fly on level.
    Vector3 ahead = player.transform().forward();
    ahead.y = 0;
    goal.point = p + ahead.normalized() * 500.0f;
    goal.axis = Vector3::zero();
    return true;
  }
  goal.point = target->transform().position();
  goal.axis = Autopilot::PassAxis(*target);
  if (carried) {
    Predict(*target, goal, player);
    // A carried cage is taken from behind along the way it flies: the craft aims at a point on
    // that line a little ahead of where it is abreast of it, so it closes on the line well before
    // the entry. Too far off the line for that, it first goes to a point on its own side of the
    // line, far behind the cage. Rings are forgiving: straight at where they will be.
    if (target->name().find("Entry") == std::string::npos) return true;
    Vector3 axis = goal.axis;
    axis.y = 0;
    if (axis.sqrMagnitude() < 0.5f) return true;
    axis = axis.normalized();
    const Vector3 entry = goal.point;
    Vector3 rel = p - entry;
    rel.y = 0;
    const float along = Vector3::Dot(rel, axis);
    const Vector3 side = rel - axis * along;
    const float off = side.magnitude();
    goal.axis = Vector3::zero();
    if (along < -40 && off < 60 + (-along) * 0.5f) {
      const float lookahead = Mathf::Clamp(-along * 0.5f, 40.0f, 300.0f);
      goal.point = entry + axis * (along + lookahead);
      goal.point.y = entry.y;
    } else {
      const Vector3 away = off > 1 ? side * (std::min(off, 150.0f) / off) : Vector3::zero();
      goal.point = entry - axis * 450.0f + away;
      goal.point.y = entry.y;
    }
    return true;
  }
  // Stars and boats are taken from any side: fly at them, and when one lies inside the turn
  // (close by and well off the nose) fly on straight until there is room to turn back at it.
  goal.axis = Vector3::zero();
  Vector3 to = goal.point - p;
  to.y = 0;
  Vector3 nose = player.transform().forward();
  nose.y = 0;
  const float distance = to.magnitude();
  const float off = Vector3::Angle(nose, to);
  if (!extending_ && distance < 450 && off > 75) extending_ = true;
  if (extending_ && distance > 800) extending_ = false;
  if (extending_) goal.point = Vector3{p.x, goal.point.y, p.z} + nose.normalized() * 500.0f;
  return true;
}

bool AutopilotStunt::ParkingGoal(const GameObject& player, Autopilot::Goal& goal) {
  const Vector3 p = player.transform().position();
  auto* plane = player.GetComponent<flight::AeroplaneController>();
  const float speed = plane ? plane->ForwardSpeed() : 0;
  platform::RaycastHit hit;
  const float ground =
      platform::Physics::Raycast(p + Vector3{0, -2, 0}, Vector3::down(), hit, 2000) ? hit.distance : 1000;
  goal.axis = Vector3::zero();

  if (!rolling_ && ground < 4 && p.z < kTouchDown.z + 200 && std::fabs(p.x - kRunwayX) < 30) rolling_ = true;
  if (rolling_) {
    // On the runway: wings level, down the centre line, slowing so the craft stops in the bay.
    const float left = p.z - kBay.z;
    goal.point = Vector3{kRunwayX, p.y, p.z - 200};
    // Steered along the ground with the rudder, back onto the centre line towards the bay.
    const Vector3 aim{kRunwayX, p.y, std::min(p.z - 60.0f, std::max(kBay.z, p.z - 60.0f))};
    Vector3 nose = player.transform().forward();
    const float error = Mathf::DeltaAngle(std::atan2(nose.x, nose.z) * Mathf::Rad2Deg,
                                          std::atan2(aim.x - p.x, aim.z - p.z) * Mathf::Rad2Deg);
    goal.yaw = Mathf::Clamp(error * 0.08f, -1.0f, 1.0f);
    goal.landing = true;
    const float allowed = Mathf::Clamp(left * 0.25f, 4.0f, 60.0f);
    goal.throttle = left > 10 && speed < 6 ? 0.2f : 0.0f;
    goal.brake = speed > allowed || left <= 10;
    return true;
  }
  if (!onFinal_ && p.z > kFinalStartZ && std::fabs(p.x - kRunwayX) < 400) onFinal_ = true;
  if (onFinal_ && p.z < kTouchDown.z - 250) onFinal_ = false;  // long: go round
  if (!onFinal_) {
    goal.point = kTurnPoint;
    return true;
  }
  const float aheadZ = std::max(p.z - 250.0f, kTouchDown.z);
  const float along = Mathf::Clamp01((kGlideStart.z - aheadZ) / (kGlideStart.z - kTouchDown.z));
  goal.point = Vector3{kRunwayX, Mathf::Lerp(kGlideStart.y, kTouchDown.y, along), aheadZ};
  goal.landing = true;
  return true;
}

}  // namespace contrail
