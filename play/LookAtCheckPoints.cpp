#include "play/LookAtCheckPoints.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/store/SaveStore.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"

namespace play {

using platform::GameObject;
using platform::Vector3;

REGISTER_COMPONENT(LookAtCheckPoints) {
  t.Field("speed", &LookAtCheckPoints::speed)
      .Field("levelNoOpen", &LookAtCheckPoints::levelNoOpen)
      .Field("enemies", &LookAtCheckPoints::enemies)
      .Field("stuntsTarget", &LookAtCheckPoints::stuntsTarget)
      .Field("RingsTargets", &LookAtCheckPoints::RingsTargets)
      .Field("finishTarget", &LookAtCheckPoints::finishTarget)
      .Method("CheckLevelandMoveArrow", &LookAtCheckPoints::CheckLevelandMoveArrow);
}

void LookAtCheckPoints::Start() { levelNoOpen = platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen); }

void LookAtCheckPoints::Update() { CheckLevelandMoveArrow(); }

bool LookAtCheckPoints::StuntsIgnored() const {
  // Races and the balloon level tag their pick-ups "stunt"; the arrow follows the course instead.
  const progress::LevelRow* row = progress::LevelTable::Row(levelNoOpen);
  return row && row->arrowIgnoresStunts;
}

void LookAtCheckPoints::CheckLevelandMoveArrow() {
  enemies = GameObject::FindWithTagContaining("enemy");
  stuntsTarget = GameObject::FindWithTagContaining("stunt");
  RingsTargets = GameObject::FindWithTagContaining("RingsCheckPoints");
  finishTarget = GameObject::FindWithTagContaining("Finish");
  // Every turn starts from the heading the arrow had at the start of the frame, so the last
  // present target has the final say instead of the targets pulling against each other.
  const Vector3 heading = transform().forward();
  if (enemies) TurnTowards(*enemies, heading);
  if (stuntsTarget && !StuntsIgnored()) TurnTowards(*stuntsTarget, heading);
  if (RingsTargets) TurnTowards(*RingsTargets, heading);
  if (finishTarget) TurnTowards(*finishTarget, heading);
}

void LookAtCheckPoints::TurnTowards(const GameObject& target, Vector3 heading) {
  const Vector3 direction = target.transform().position() - transform().position();
  if (direction.sqrMagnitude() == 0) return;
  const Vector3 turned = RotateTowards(heading, direction, speed * platform::Time::deltaTime());
  transform().SetRotation(platform::Quaternion::LookRotation(turned));
}

Vector3 LookAtCheckPoints::RotateTowards(Vector3 from, Vector3 to, float maxRadians) {
  const float fromLength = from.magnitude();
  const float toLength = to.magnitude();
  if (fromLength == 0 || toLength == 0) return from;
  const Vector3 a = from / fromLength;
  const Vector3 b = to / toLength;
  const float angle = std::acos(platform::Mathf::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f));
  if (angle <= maxRadians) return b * fromLength;
  Vector3 axis = Vector3::Cross(a, b);
  if (axis.sqrMagnitude() < 1e-12f) {
    // Facing straight away: turn over any axis square to the direction.
    axis = Vector3::Cross(a, std::fabs(a.y) < 0.99f ? Vector3::up() : Vector3::right());
  }
  const platform::Quaternion turn = platform::Quaternion::AngleAxis(maxRadians * platform::Mathf::Rad2Deg, axis);
  return (turn * a) * fromLength;
}

}  // namespace play
