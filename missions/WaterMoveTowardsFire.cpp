/*
 * Flies its object at a constant speed to the fire found at start and, on contact, removes the
 * fire, counts it off and records the level when none are left. Start loads the saved stars and
 * unlock values into members, and CompleteLevel works on those copies. The object ends through
 * WaterDestroy, either at kLifetime or 2 s after a hit, whichever comes first. The fire count and
 * the finished and failed flags are shared through AllCraftCollisionControls.
 */
#include "missions/WaterMoveTowardsFire.h"

#include "missions/TimeCountDown.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/SaveStore.h"
#include "play/AllCraftCollisionControls.h"
#include "play/LevelProgress.h"
#include "play/StarRule.h"
#include "presentation/FloatingText.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"

namespace missions {

using platform::GameObject;
using platform::SaveStore;
using platform::Vector3;
using play::AllCraftCollisionControls;
namespace keys = progress::keys;

REGISTER_COMPONENT(WaterMoveTowardsFire) {
  using W = WaterMoveTowardsFire;
  t.Method("ControlCollission", &W::ControlCollission)
      .Method("WaterDestroy", &W::WaterDestroy)
      .Method("DisplayLevelFinish", &W::DisplayLevelFinish);
}

void WaterMoveTowardsFire::Start() {
  infoOfCollisionOfWaterwithFire = false;
  const SaveStore& store = SaveStore::Get();
  levelNoOpen = store.GetInt(keys::LevelNoOpen);
  starL5 = store.GetInt(SaveStore::Key(keys::starl, 5));
  starL19 = store.GetInt(SaveStore::Key(keys::starl, 19));
  starL20 = store.GetInt(SaveStore::Key(keys::starl, 20));
  starL21 = store.GetInt(SaveStore::Key(keys::starl, 21));
  starL22 = store.GetInt(SaveStore::Key(keys::starl, 22));
  chapter1LevelUnlock = store.GetInt(keys::chap1LevelsLockImages);
  waterRescue = store.GetInt(keys::waterrescue);
  waterRescueCompletion = store.GetInt(keys::waterrescuecompletion);
  chapUnlockCounter = store.GetInt(keys::chapUnlockcounter);
  target = GameObject::FindWithTag("enemy");
  activeAgain = false;
  Invoke(&WaterMoveTowardsFire::WaterDestroy, kLifetime);
}

void WaterMoveTowardsFire::Update() {
  if (!target) return;
  // The step is speed times frame time, so the pace does not depend on the frame rate; MoveTowards
  // stops at the target instead of passing it.
  transform().SetPosition(Vector3::MoveTowards(transform().position(), target->transform().position(),
                                               kSpeed * platform::Time::deltaTime()));
}

void WaterMoveTowardsFire::OnCollisionEnter(const platform::Collision& collision) {
  GameObject* fire = collision.gameObject;
  // activeAgain stays true for 3 s after a hit, longer than the 2 s the object then has left at
  // most, so one object puts out no more than one fire.
  if (!fire || !fire->TagContains("enemy") || activeAgain) return;
  if (presentation::FloatingText* floating = presentation::FloatingText::instance)
    floating->InitializeScriptableText(0, fire->transform().position(), "Rescued \n 110 $");
  AllCraftCollisionControls::_stuntFireWater -= 1;
  activeAgain = true;
  infoOfCollisionOfWaterwithFire = true;
  AllCraftCollisionControls::misswaterinfoFireThrow = true;
  const bool allOut = AllCraftCollisionControls::_stuntFireWater <= 0;
  if (allOut) AllCraftCollisionControls::HideMiniMap();
  const progress::LevelRow* row = progress::LevelTable::Row(levelNoOpen);
  // A level without a row also removes the fire itself; the parent goes only when the row asks for
  // it, and nothing goes if there is no parent.
  if (!row || !row->hitRemovesParent) {
    platform::Destroy(fire);
  } else if (platform::Transform* parent = fire->transform().parent()) {
    platform::Destroy(&parent->gameObject());
  }
  // Running out of fires completes only a level whose row counts fire water; in others the map is
  // hidden and nothing is recorded.
  if (allOut && row && row->counter == progress::Counter::FireWater) CompleteLevel(row->completion);
  Invoke(&WaterMoveTowardsFire::ControlCollission, 3.0f);
  Invoke(&WaterMoveTowardsFire::WaterDestroy, 2.0f);
}

void WaterMoveTowardsFire::CompleteLevel(const progress::Completion& c) {
  // The rescue levels record nothing once the level has failed; level 5 still writes its stars.
  const bool failed = AllCraftCollisionControls::levelFailed;
  // This return also skips the progress below, not just the stars.
  if (failed && c.starsOnlyWhenFinished) return;
  // A level without a star member, or with another star set, skips only this step and can still
  // record progress.
  if (int* stars = StarsOf(c.starLevel); stars && c.stars == progress::StarSet::A)
    play::StarRule::ApplyToLevel(c.starLevel, *stars, TimeCountDown::_countDownTimeLeft, play::StarRule::A);
  if (failed && c.progressOnlyWhenFinished) return;
  if (c.progress == progress::ProgressKind::Story) {
    play::LevelProgress::Story(chapter1LevelUnlock, c.k);
  } else if (c.progress == progress::ProgressKind::Rescue) {
    play::LevelProgress::CategoryLevel(play::LevelProgress::rescue, waterRescue, waterRescueCompletion,
                                       chapUnlockCounter, c.k);
  }
  if (!failed) Invoke(&WaterMoveTowardsFire::DisplayLevelFinish, 0.1f);
}

// Points into this object, at the value Start loaded, so the pointer is valid only while the
// object lives.
int* WaterMoveTowardsFire::StarsOf(int level) {
  switch (level) {
    case 5: return &starL5;
    case 19: return &starL19;
    case 20: return &starL20;
    case 21: return &starL21;
    case 22: return &starL22;
    default: return nullptr;
  }
}

void WaterMoveTowardsFire::ControlCollission() { activeAgain = false; }
void WaterMoveTowardsFire::WaterDestroy() { platform::Destroy(&gameObject()); }
void WaterMoveTowardsFire::DisplayLevelFinish() { AllCraftCollisionControls::levelFinished = true; }

}  // namespace missions
