/*
 * Flies a craft from waypoint to waypoint and can decide a race. Update measures the distance to
 * waypoint `num`, checks the start condition for the level's kind of opponent, and passes on to
 * MoveOrArrive, which either takes a step or picks the next waypoint. A delayed call handles cargo
 * drops. At a finish trigger the craft fails the player through shared flags, unless the player
 * has already finished.
 */
#include "missions/EnemyCraftRacing.h"

#include "flight/InputAxisScrollbar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/store/SaveStore.h"
#include "play/AllCraftCollisionControls.h"
#include "state/LevelState.h"
#include "play/ThreeTwoOneGoRace.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"

namespace missions {

using platform::Vector3;
using play::AllCraftCollisionControls;

REGISTER_COMPONENT(EnemyCraftRacing) {
  using E = EnemyCraftRacing;
  t.Field("wayPoints", &E::wayPoints)
      .Field("num", &E::num)
      .Field("minDist", &E::minDist)
      .Field("speed", &E::speed)
      .Field("rand", &E::rand)
      .Field("go", &E::go)
      .Field("levelNoOpnen", &E::levelNoOpnen)
      .Field("player", &E::player)
      .Field("PlayerDistanceMaintain", &E::PlayerDistanceMaintain)
      .Field("balloonObjectThrown", &E::balloonObjectThrown)
      .Field("controlUpdate", &E::controlUpdate)
      .Method("Move", &E::Move)
      .Method("BalloonDropOut", &E::BalloonDropOut)
      .Method("UpdateControlling", &E::UpdateControlling);
}

void EnemyCraftRacing::Start() {
  player = platform::GameObject::FindWithTag("Player");
  // Shared by all opponents and kept outside the component, so a result left from an earlier race
  // would make OnTriggerEnter ignore this one.
  finishtrue = false;
  controlUpdate = false;
  levelNoOpnen = platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen);
}

// A level without a table row gets the plain path mover.
EnemyCraftRacing::OpponentKind EnemyCraftRacing::Kind() const {
  const progress::LevelRow* row = progress::LevelTable::Row(levelNoOpnen);
  return row ? row->opponent : OpponentKind::PathMover;
}

void EnemyCraftRacing::Update() {
  // An empty list, an index out of range or an unset waypoint leaves the craft standing still.
  if (num < 0 || static_cast<std::size_t>(num) >= wayPoints.size() || !wayPoints[num]) return;
  const Vector3 here = transform().position();
  const float distance = Vector3::Distance(here, wayPoints[num]->transform().position());
  if (player) PlayerDistanceMaintain = Vector3::Distance(here, player->transform().position());

  const bool throttleEngaged = flight::InputAxisScrollbar::ignoreInputAxisBarControl;
  const OpponentKind kind = Kind();
  if (kind == OpponentKind::StoryRace) {
    // This race waits for the start signal; the other kinds wait for the throttle flag instead.
    if (!play::ThreeTwoOneGoRace::goForRace || !go) return;
    MoveOrArrive(distance);
  } else if (kind == OpponentKind::Leader) {
    if (!throttleEngaged || !go) return;
    // Comes before the move so that this frame's step already uses the new speed.
    Level8Speed();
    MoveOrArrive(distance);
  } else {
    if (!throttleEngaged || !go) return;
    MoveOrArrive(distance);
  }
}

// Speed depends on the waypoint being approached: 60 towards index 1, 100 towards 2, 120 from 3
// on. At index 0 with the player nearer than 50, no branch applies and the speed stays as it was.
void EnemyCraftRacing::Level8Speed() {
  if (num <= 0 && PlayerDistanceMaintain >= 50) {
    // Creep until the player comes within 50 units.
    speed = 8;
    PlayerDistanceMaintain = 50;
  } else if (num == 1) {
    speed = 60;
  } else if (num == 2) {
    speed = 100;
  } else if (num >= 3) {
    speed = 120;
  }
}

void EnemyCraftRacing::MoveOrArrive(float distance) {
  // Being exactly minDist away counts as arrival. The arrival frame only changes the target;
  // movement resumes on the next Update.
  if (distance > minDist) {
    Move();
    return;
  }
  const int count = static_cast<int>(wayPoints.size());
  if (rand) {
    // The upper bound is excluded, so the index stays valid, but the same waypoint can be drawn
    // again. Returning here also means a random flyer drops no cargo.
    num = platform::Random::IntExclusive(0, count);
    return;
  }
  num = num + 1 < count ? num + 1 : 0;
  // The cargo plane drops one item 3 s after passing each waypoint but the last.
  if (num != 0 && Kind() == OpponentKind::CargoDrop && !controlUpdate) {
    // `num` has already advanced, so 0 means the last waypoint was just reached. With four
    // waypoints, drops follow indices 0, 1 and 2; an arrival while a drop is pending adds none.
    Invoke(&EnemyCraftRacing::BalloonDropOut, 3.0f);
    controlUpdate = true;
    Invoke(&EnemyCraftRacing::UpdateControlling, 3.0f);
  }
}

void EnemyCraftRacing::Move() {
  if (num < 0 || static_cast<std::size_t>(num) >= wayPoints.size() || !wayPoints[num]) return;
  const Vector3 target = wayPoints[num]->transform().position();
  transform().LookAt(target);
  // The step ends at the target at the latest, so a long frame cannot overshoot. At speed 20, a
  // 0.1 s frame moves the craft 2 units.
  transform().SetPosition(Vector3::MoveTowards(transform().position(), target, speed * platform::Time::deltaTime()));
}

void EnemyCraftRacing::BalloonDropOut() {
  if (!balloonObjectThrown) return;
  // Uses the position at the time of the drop: at speed 20, up to 60 units beyond the place where
  // it was scheduled.
  platform::GameObject* item =
      platform::Instantiate(*balloonObjectThrown, transform().position(), transform().rotation());
  if (item) item->SetActive(true);
}

void EnemyCraftRacing::UpdateControlling() { controlUpdate = false; }

void EnemyCraftRacing::OnTriggerEnter(platform::Collider& other) {
  if (!other.gameObject().TagContains("Finish") || finishtrue) return;
  // Set even when the player has already finished, so later opponents at the line change nothing.
  finishtrue = true;
  if (!AllCraftCollisionControls::levelFinished) {
    // The opponent got there first: the player lost the race.
    state::LevelState::NoteFailure(state::FailureCause::RaceLost);
    AllCraftCollisionControls::levelFailed = true;
    AllCraftCollisionControls::infoCrashOfCraft = true;
  }
}

}  // namespace missions
