#include "missions/WaterMoveTowardsFire.h"

#include "missions/TimeCountDown.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/SaveStore.h"
#include "play/AllCraftCollisionControls.h"
#include "play/LevelProgress.h"
#include "play/StarRule.h"
#include "presentation/FloatingText.h"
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
  transform().SetPosition(Vector3::MoveTowards(transform().position(), target->transform().position(),
                                               kSpeed * platform::Time::deltaTime()));
}

void WaterMoveTowardsFire::OnCollisionEnter(const platform::Collision& collision) {
  GameObject* fire = collision.gameObject;
  if (!fire || !fire->TagContains("enemy") || activeAgain) return;
  if (presentation::FloatingText* floating = presentation::FloatingText::instance)
    floating->InitializeScriptableText(0, fire->transform().position(), "Rescued \n 110 $");
  AllCraftCollisionControls::_stuntFireWater -= 1;
  activeAgain = true;
  infoOfCollisionOfWaterwithFire = true;
  AllCraftCollisionControls::misswaterinfoFireThrow = true;
  const bool allOut = AllCraftCollisionControls::_stuntFireWater <= 0;
  if (allOut) AllCraftCollisionControls::HideMiniMap();
  if (levelNoOpen == 5) {
    platform::Destroy(fire);
  } else if (platform::Transform* parent = fire->transform().parent()) {
    platform::Destroy(&parent->gameObject());
  }
  if (allOut) CompleteLevel();
  Invoke(&WaterMoveTowardsFire::ControlCollission, 3.0f);
  Invoke(&WaterMoveTowardsFire::WaterDestroy, 2.0f);
}

void WaterMoveTowardsFire::CompleteLevel() {
  const float timeLeft = TimeCountDown::_countDownTimeLeft;
  if (levelNoOpen >= 19 && levelNoOpen <= 22) {
    if (AllCraftCollisionControls::levelFailed) return;
    play::LevelProgress::CategoryLevel(play::LevelProgress::rescue, waterRescue, waterRescueCompletion,
                                       chapUnlockCounter, levelNoOpen - 18);
    play::StarRule::ApplyToLevel(levelNoOpen, *StarsOf(levelNoOpen), timeLeft, play::StarRule::A);
    Invoke(&WaterMoveTowardsFire::DisplayLevelFinish, 0.1f);
  } else if (levelNoOpen == 5) {
    // Level 5 writes its stars even after a failure, but finishes only when it has not failed.
    play::StarRule::ApplyToLevel(5, starL5, timeLeft, play::StarRule::A);
    if (AllCraftCollisionControls::levelFailed) return;
    Invoke(&WaterMoveTowardsFire::DisplayLevelFinish, 0.1f);
    play::LevelProgress::Story(chapter1LevelUnlock, 5);
  }
}

int* WaterMoveTowardsFire::StarsOf(int level) {
  switch (level) {
    case 19: return &starL19;
    case 20: return &starL20;
    case 21: return &starL21;
    default: return &starL22;
  }
}

void WaterMoveTowardsFire::ControlCollission() { activeAgain = false; }
void WaterMoveTowardsFire::WaterDestroy() { platform::Destroy(&gameObject()); }
void WaterMoveTowardsFire::DisplayLevelFinish() { AllCraftCollisionControls::levelFinished = true; }

}  // namespace missions
