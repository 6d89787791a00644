/*
 * Drives a race opponent frame by frame and settles the race when it reaches the finish first.
 * Start reads the open level from the save store, LevelPath turns that number into one of four
 * waypoint lists, and Update measures the distance to waypoint `num`, then either lets Move take a
 * step or picks the next index. `speed` carries the step length from Update to Move, so Update has
 * to set it first. OnTriggerEnter runs apart from this and writes the failure flags of the
 * player's level.
 */
#include "missions/WayPointMovmentAI.h"

#include <algorithm>

#include "flight/InputAxisScrollbar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/store/SaveStore.h"
#include "play/ThreeTwoOneGoRace.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"
#include "state/LevelState.h"

namespace missions {

using platform::Vector3;
using play::AllCraftCollisionControls;

namespace {

// The list of the waypoints a level's race flies (1..4), 0 outside the races.
int RacePath(int level) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  return row ? row->racePath : 0;
}

// Leaves the picture as it is when the image is unset or the index lies outside the list, so a
// short sprite list or an odd saved pilot number reads nothing out of bounds.
void ShowSprite(const platform::Ref<platform::Image>& image, const std::vector<platform::SpriteHandle>& sprites,
                int index) {
  if (image && index >= 0 && static_cast<std::size_t>(index) < sprites.size()) image->sprite = sprites[index];
}

}  // namespace

REGISTER_COMPONENT(WayPointMovmentAI) {
  using W = WayPointMovmentAI;
  t.Field("wayPoints1", &W::wayPoints1)
      .Field("wayPoints2", &W::wayPoints2)
      .Field("wayPoints3", &W::wayPoints3)
      .Field("wayPoints4", &W::wayPoints4)
      .Field("num", &W::num)
      .Field("minDist", &W::minDist)
      .Field("speed", &W::speed)
      .Field("rand", &W::rand)
      .Field("go", &W::go)
      .Field("levelNoOpnen", &W::levelNoOpnen)
      .Field("dist", &W::dist)
      .Field("_pilotcounter", &W::_pilotcounter)
      .Field("image1Pilot", &W::image1Pilot)
      .Field("image2Pilot", &W::image2Pilot)
      .Field("image3pilot", &W::image3pilot)
      .Field("imageOfOponentRacer", &W::imageOfOponentRacer)
      .Field("_referenceAllAirCraftCollissionControl", &W::_referenceAllAirCraftCollissionControl)
      .Method("Move", &W::Move);
}

// Waypoints past the fifth reuse the fifth speed: index 7 is clamped to 4. A level without a race
// gives 0.
float WayPointMovmentAI::TableSpeed(int level, int index) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  if (!row || row->racePath == 0) return 0;
  return row->raceSpeeds[std::clamp(index, 0, 4)];
}

const WayPointMovmentAI::Path* WayPointMovmentAI::LevelPath() const {
  switch (RacePath(levelNoOpnen)) {
    case 1: return &wayPoints1;
    case 2: return &wayPoints2;
    case 3: return &wayPoints3;
    case 4: return &wayPoints4;
    default: return nullptr;
  }
}

void WayPointMovmentAI::Start() {
  platform::SaveStore& store = platform::SaveStore::Get();
  _pilotcounter = store.GetInt(progress::keys::pilotimage);
  // The flag is static and shared by the opponents; left set, it would make OnTriggerEnter ignore
  // the finish line in the next race.
  finishtrue = false;
  levelNoOpnen = store.GetInt(progress::keys::LevelNoOpen);
}

void WayPointMovmentAI::Update() {
  const Path* path = LevelPath();
  if (!path || path->empty()) return;
  if (num < 0 || static_cast<std::size_t>(num) >= path->size() || !(*path)[num]) return;
  dist = Vector3::Distance(transform().position(), (*path)[num]->transform().position());
  // `dist` above is refreshed even while the opponent waits; either of these two flags is enough
  // to release it.
  if (!play::ThreeTwoOneGoRace::goForRace && !flight::InputAxisScrollbar::ignoreInputAxisBarControl) return;
  if (!go) return;
  // The table's units per second become this frame's step: 50 units/s over 0.02 s is 1 unit.
  speed = platform::Time::deltaTime() * TableSpeed(levelNoOpnen, num);
  if (dist > minDist) {
    Move();
    return;
  }
  const int count = static_cast<int>(path->size());
  // The arrival frame only changes the index, and the next step follows a frame later. In order, a
  // list of 4 runs 0, 1, 2, 3, 0; with `rand` the same waypoint may come up again.
  num = rand ? platform::Random::IntExclusive(0, count) : (num + 1 < count ? num + 1 : 0);
}

void WayPointMovmentAI::Move() {
  const Path* path = LevelPath();
  // Move is registered as a method of its own, so it repeats Update's checks instead of relying on
  // them.
  if (!path || num < 0 || static_cast<std::size_t>(num) >= path->size() || !(*path)[num]) return;
  const Vector3 target = (*path)[num]->transform().position();
  transform().LookAt(target);
  transform().SetPosition(Vector3::MoveTowards(transform().position(), target, speed));
}

void WayPointMovmentAI::OnTriggerEnter(platform::Collider& other) {
  if (RacePath(levelNoOpnen) == 0 || !other.gameObject().TagContains("Finish") || finishtrue) return;
  finishtrue = true;
  // A player who has already finished does not lose the race, though `finishtrue` stays set.
  if (AllCraftCollisionControls::levelFinished) return;
  // The opponents take the first two places, the player the third (with the male picture).
  ShowSprite(image1Pilot, imageOfOponentRacer, platform::Random::IntInclusive(0, 1));
  // Indices 3..5 do not overlap the 0..1 of the first picture, so the two opponents get different
  // entries.
  ShowSprite(image2Pilot, imageOfOponentRacer, platform::Random::IntInclusive(3, 5));
  if (_referenceAllAirCraftCollissionControl) {
    ShowSprite(image3pilot, _referenceAllAirCraftCollissionControl->imagesRacingPilot, _pilotcounter);
  }
  state::LevelState::NoteFailure(state::FailureCause::RaceLost);
  AllCraftCollisionControls::levelFailed = true;
}

}  // namespace missions
