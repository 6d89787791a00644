/*
 * Each Update either moves the object one step towards the current waypoint or, once it is within
 * minDist, only picks the next index.
 */
#include "missions/InformationBoatPerachute.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace missions {

using platform::Vector3;

REGISTER_COMPONENT(InformationBoatPerachute) {
  using I = InformationBoatPerachute;
  t.Field("wayPoints", &I::wayPoints)
      .Field("num", &I::num)
      .Field("minDist", &I::minDist)
      .Field("speed", &I::speed)
      .Field("rand", &I::rand)
      .Field("go", &I::go);
}

void InformationBoatPerachute::Update() {
  // The index can be set from the scene, so it is checked before use; an empty list or an unset
  // waypoint leaves the object standing.
  if (num < 0 || static_cast<std::size_t>(num) >= wayPoints.size() || !wayPoints[num]) return;
  const Vector3 target = wayPoints[num]->transform().position();
  const float distance = Vector3::Distance(transform().position(), target);
  if (!go) return;
  if (distance > minDist) {
    transform().LookAt(target);
    transform().SetPosition(Vector3::MoveTowards(transform().position(), target, speed * platform::Time::deltaTime()));
    return;
  }
  const int count = static_cast<int>(wayPoints.size());
  // In order, three waypoints give 0, 1, 2, 0.
  num = rand ? platform::Random::IntExclusive(0, count) : (num + 1 < count ? num + 1 : 0);
}

}  // namespace missions
