#include "app/AutopilotStunt.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

// Following a carried cage's track: points every kTrackSpacing metres over the last few
// kilometres; the craft counts as on the track within kCaptureDistance of it, heading within
// 60 degrees of its direction, and aims half the way to the entry ahead of itself along it, but
// no less than kMinLookahead and no more than kLookahead (shorter, the craft weaves about the
// track). Joining the track's line from off it, the craft stays kEntryMargin behind the entry.
constexpr float kTrackSpacing = 10;
constexpr size_t kTrackPoints = 300;
constexpr float kCaptureDistance = 120;
constexpr float kCaptureCos = 0.5f;
constexpr float kLookahead = 200;
constexpr float kMinLookahead = 150;
constexpr float kEntryMargin = 40;
// The last kFinalDistance metres to the entry are closed at kFinalClosing metres a second; the
// air brakes are never held below kSlowest.
constexpr float kFinalDistance = 150;
constexpr float kFinalClosing = 30;
constexpr float kSlowest = 80;
// Abreast of a cage the craft keeps kKeepClear metres from it and climbs kKeepClearAbove over it.
constexpr float kKeepClear = 150;
constexpr float kKeepClearAbove = 60;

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
    if (target->name().find("Entry") == std::string::npos) return true;
    return CageGoal(*target, player, goal);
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

void AutopilotStunt::RecordTrack(const GameObject& target, const Vector3& entry) {
  if (&target != trackOf_) {
    track_.clear();
    trackOf_ = &target;
  }
  Vector3 flat{entry.x, 0, entry.z};
  if (track_.empty() || Vector3::Distance(track_.back(), flat) >= kTrackSpacing) track_.push_back(flat);
  if (track_.size() > kTrackPoints) track_.erase(track_.begin());
}

float AutopilotStunt::TrackCurvature() const {
  // Radians of heading change per metre over the last stretch of the track (left turns positive).
  constexpr size_t kSpan = 6;  // points, 60 m
  if (track_.size() < 2 * kSpan + 1) return 0;
  const size_t n = track_.size() - 1;
  const Vector3 a = track_[n - 2 * kSpan], b = track_[n - kSpan], c = track_[n];
  const float h1 = std::atan2(b.x - a.x, b.z - a.z), h2 = std::atan2(c.x - b.x, c.z - b.z);
  const float turn = Mathf::DeltaAngle(h1 * Mathf::Rad2Deg, h2 * Mathf::Rad2Deg) * Mathf::Deg2Rad;
  const float length = Vector3::Distance(a, b) + Vector3::Distance(b, c);
  return length > 1 ? -turn / (length * 0.5f) : 0;
}

Vector3 AutopilotStunt::TrackAhead(const Vector3& entry, const Vector3& axis, float distance) const {
  // The way on from the entry, along the curve the track has been turning on.
  const float curvature = TrackCurvature();
  float heading = std::atan2(axis.x, axis.z);
  Vector3 at{entry.x, 0, entry.z};
  constexpr int kSteps = 10;
  const float step = distance / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    heading -= curvature * step;
    at += Vector3{std::sin(heading), 0, std::cos(heading)} * step;
  }
  return at;
}

bool AutopilotStunt::CageGoal(const GameObject& target, const GameObject& player, Autopilot::Goal& goal) {
  // A carried cage is taken from behind, along the track its entry has flown: on that track the
  // craft is lined up with the cage whatever its height, speed or the turn the carrier is in.
  // Following it, the craft aims at a point on the track some way ahead of itself, and at where
  // the entry will be once that is nearer; it closes on the cage slowly, with the air brakes, so
  // that it has time to settle on the track. Off the track but behind the cage it closes on the
  // line of the cage's axis first; abreast of the cage or ahead of it, it keeps clear of it and
  // comes round to a point far behind on its own side.
  const Vector3 p = player.transform().position();
  const Vector3 entry = target.transform().position();
  const Vector3 predicted = goal.point;  // where the entry will be when the craft gets there
  RecordTrack(target, entry);
  Vector3 axis = Autopilot::PassAxis(target);
  axis.y = 0;
  goal.axis = Vector3::zero();
  if (axis.sqrMagnitude() < 0.5f) {
    goal.point = entry;
    return true;
  }
  axis = axis.normalized();
  auto* plane = player.GetComponent<flight::AeroplaneController>();
  const float speed = plane ? plane->ForwardSpeed() : 0;
  const Vector3 flat{p.x, 0, p.z};
  const Vector3 flatEntry{entry.x, 0, entry.z};
  const float behind = -Vector3::Dot(flat - flatEntry, axis);
  Vector3 nose = player.transform().forward();
  nose.y = 0;
  nose = nose.sqrMagnitude() > 1e-6f ? nose.normalized() : axis;

  if (track_.size() >= 2 && behind > 0) {
    // The nearest point of the track.
    size_t nearest = 0;
    float nearestDistance = std::numeric_limits<float>::max(), nearestT = 0;
    for (size_t i = 0; i + 1 < track_.size(); ++i) {
      const Vector3 a = track_[i], b = track_[i + 1];
      const Vector3 ab = b - a;
      const float t = Mathf::Clamp01(Vector3::Dot(flat - a, ab) / std::max(ab.sqrMagnitude(), 1e-6f));
      const float d = Vector3::Distance(flat, a + ab * t);
      if (d < nearestDistance) {
        nearestDistance = d;
        nearest = i;
        nearestT = t;
      }
    }
    const Vector3 direction = (track_[nearest + 1] - track_[nearest]).normalized();
    if (nearestDistance < kCaptureDistance && Vector3::Dot(nose, direction) > kCaptureCos) {
      // How far the track runs on from the craft's place on it to the entry.
      const Vector3 from = track_[nearest] + (track_[nearest + 1] - track_[nearest]) * nearestT;
      float remaining = Vector3::Distance(from, track_[nearest + 1]);
      for (size_t i = nearest + 2; i < track_.size(); ++i) remaining += Vector3::Distance(track_[i - 1], track_[i]);
      remaining += Vector3::Distance(track_.back(), flatEntry);
      // Aim ahead on the track by half of that, so the craft closes on the track well before the
      // entry.
      float left = Mathf::Clamp(remaining * 0.5f, kMinLookahead, kLookahead);
      Vector3 aim = flatEntry;
      Vector3 at = from;
      for (size_t i = nearest + 1; i < track_.size(); ++i) {
        const float step = Vector3::Distance(at, track_[i]);
        if (step >= left) {
          aim = at + (track_[i] - at) * (left / step);
          left = 0;
          break;
        }
        left -= step;
        at = track_[i];
      }
      // Past the entry: on along the way the cage is going, on the curve it is turning on.
      if (left > 0) aim = TrackAhead(entry, axis, left);
      goal.point = Vector3{aim.x, entry.y, aim.z};
      // Closing slower the nearer it is, and never slower than the cage.
      const float cageSpeed = Vector3{trackedVelocity_.x, 0, trackedVelocity_.z}.magnitude();
      const float closing = Mathf::Clamp(kFinalClosing + (remaining - kFinalDistance) * 0.2f, kFinalClosing, 200.0f);
      goal.airBrakes = speed > cageSpeed + closing && speed > kSlowest;
      return true;
    }
  }
  Vector3 rel = p - predicted;
  rel.y = 0;
  const float along = Vector3::Dot(rel, axis);
  const Vector3 side = rel - axis * along;
  const float off = side.magnitude();
  if (behind > kEntryMargin && along < -kEntryMargin && off < 60 + (-along) * 0.5f) {
    // Behind the cage but not yet on its track: close on the line of its axis.
    const float lookahead = Mathf::Clamp(-along * 0.5f, 40.0f, 300.0f);
    goal.point = predicted + axis * (along + lookahead);
    goal.point.y = entry.y;
    return true;
  }
  if (Vector3::Distance(flat, flatEntry) < kKeepClear && behind > -kKeepClear) {
    // Abreast of the cage or just past it: away from it, and above, before coming round.
    Vector3 out = flat - flatEntry;
    out = out.sqrMagnitude() > 1 ? out.normalized() : nose;
    goal.point = p + (out + nose).normalized() * 500.0f;
    goal.point.y = entry.y + kKeepClearAbove;
    return true;
  }
  const Vector3 away = off > 1 ? side * (std::min(off, 150.0f) / off) : Vector3::zero();
  goal.point = predicted - axis * 450.0f + away;
  goal.point.y = entry.y;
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
