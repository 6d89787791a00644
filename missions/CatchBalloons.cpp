/*
 * Runs a catch-the-balloon level from a spawn timer and the craft's trigger contacts. Start reads
 * the level and saved progress once, then arms the timer and the shared catch counter only if the
 * level table asks for catches. Update keeps the spawn point current for the timer. OnTriggerEnter
 * lowers the counter and hands over to Complete once it is used up, while controlTrigger keeps one
 * balloon from being counted twice.
 */
#include "missions/CatchBalloons.h"

#include <algorithm>

#include "missions/MiniMap.h"
#include "missions/TimeCountDown.h"
#include "flight/InputAxisScrollbar.h"
#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "play/AllCraftCollisionControls.h"
#include "play/LevelProgress.h"
#include "play/StarRule.h"
#include "presentation/FloatingText.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"
#include "progress/PlayerTexts.h"

namespace missions {

using platform::GameObject;
using platform::SaveStore;
using play::AllCraftCollisionControls;
namespace keys = progress::keys;

REGISTER_COMPONENT(CatchBalloons) {
  using C = CatchBalloons;
  t.Field("balloonOrPerachute", &C::balloonOrPerachute)
      .Field("circleSound", &C::circleSound)
      .Field("_audioSource", &C::_audioSource)
      .Field("playerPositionForward", &C::playerPositionForward)
      .Field("controlTrigger", &C::controlTrigger)
      .Field("levelNoOpen", &C::levelNoOpen)
      .Field("balloonCompletion", &C::balloonCompletion)
      .Field("chapUnlockCounter", &C::chapUnlockCounter)
      .Field("balloonCurrentLevel", &C::balloonCurrentLevel)
      .Field("starL35", &C::starL35)
      .Field("starL36", &C::starL36)
      .Field("starL37", &C::starL37)
      .Field("starL38", &C::starL38)
      .Method("InstantiateOneByOneRandom", &C::InstantiateOneByOneRandom)
      .Method("TimeOptimizationControlTrigger", &C::TimeOptimizationControlTrigger);
}

// Zero covers both a missing row and a level without catches; BalloonLevel() relies on this to
// switch off the spawning and catching.
int CatchBalloons::CatchesNeeded(int level) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  return row ? row->balloonCatches : 0;
}

void CatchBalloons::Start() {
  controlTrigger = false;
  SaveStore& store = SaveStore::Get();
  levelNoOpen = store.GetInt(keys::LevelNoOpen);
  balloonCompletion = store.GetInt(keys::ballooncompletion);
  chapUnlockCounter = store.GetInt(keys::chapUnlockcounter);
  balloonCurrentLevel = store.GetInt(keys::balloonlevels);
  starL35 = store.GetInt(SaveStore::Key(keys::starl, 35));
  starL36 = store.GetInt(SaveStore::Key(keys::starl, 36));
  starL37 = store.GetInt(SaveStore::Key(keys::starl, 37));
  starL38 = store.GetInt(SaveStore::Key(keys::starl, 38));
  if (!_audioSource) _audioSource = GetComponent<platform::AudioSource>();
  // Depends on levelNoOpen, so it has to come after the reads above.
  if (BalloonLevel()) {
    InvokeRepeating(&CatchBalloons::InstantiateOneByOneRandom, 20.0f, 15.0f);
    _stuntCounter = CatchesNeeded(levelNoOpen);
  }
}

// Refreshed each frame because the spawn timer fires between contacts and takes whatever point was
// stored last. The offset is in craft space, so a climbing craft gets its balloon higher up.
void CatchBalloons::Update() {
  if (BalloonLevel()) playerPositionForward = transform().TransformPoint({0, 0, kAhead});
}

void CatchBalloons::InstantiateOneByOneRandom() {
  controlTrigger = false;
  // Comes before the checks, so the map is shown on each timer step even when no balloon is
  // spawned.
  MiniMap::Show();
  if (!BalloonLevel() || AllCraftCollisionControls::infoCrashOfCraft) return;
  if (!flight::InputAxisScrollbar::infoAboutTrottleValueForallLevel || !balloonOrPerachute) return;
  // Takes the template's rotation rather than the craft's, so a banking craft does not tilt the
  // balloon.
  GameObject* balloon =
      platform::Instantiate(*balloonOrPerachute, playerPositionForward, balloonOrPerachute->transform().rotation());
  if (balloon) balloon->SetActive(true);
}

void CatchBalloons::OnTriggerEnter(platform::Collider& other) {
  GameObject& target = other.gameObject();
  if (BalloonLevel()) {
    // The template has several trigger children; during the cooldown a touch on a second one costs
    // no further catch.
    if (target.TagContains("stunt") && !controlTrigger) {
      if (_audioSource && circleSound) _audioSource->PlayOneShot(circleSound, 0.9f);
      if (presentation::FloatingText* floating = presentation::FloatingText::instance) {
        floating->InitializeScriptableText(0, target.transform().position(),
                                          std::string(progress::PlayerTexts::Get("reward_balloon_catch").Pick(platform::SaveStore::Get().GetString(progress::keys::lang))));
      }
      _stuntCounter -= 1;
      if (_stuntCounter <= 0) MiniMap::Hide();
      // The touched collider is a child, so its parent is removed to take the whole balloon away;
      // an object without a parent is removed itself.
      platform::Transform* parent = target.transform().parent();
      platform::Destroy(parent ? &parent->gameObject() : &target);
      controlTrigger = true;
    }
    // Tested on any contact in a balloon level, not just a catch, so Complete() can run more than
    // once.
    if (_stuntCounter <= 0) Complete();
  }
  Invoke(&CatchBalloons::TimeOptimizationControlTrigger, 1.0f);
}

// Returns a reference to the field itself, not a copy. Level 37 gives index 2 and so starL37;
// levels outside 35-38 are clamped to the nearest end instead of reading past the array.
int& CatchBalloons::StarsOfLevel() {
  int* stars[] = {&starL35, &starL36, &starL37, &starL38};
  return *stars[std::clamp(levelNoOpen - 35, 0, 3)];
}

void CatchBalloons::Complete() {
  // From the values read at the start, so repeated contacts raise the chapter counter once.
  play::LevelProgress::CategoryLevel(play::LevelProgress::balloon, balloonCurrentLevel, balloonCompletion,
                                     chapUnlockCounter, levelNoOpen - 34 /* place in the category */);
  play::StarRule::ApplyToLevel(levelNoOpen, StarsOfLevel(), TimeCountDown::_countDownTimeLeft, play::StarRule::A);
  // A failure recorded earlier wins: the level is then not marked finished, though the calls above
  // have already run.
  if (!AllCraftCollisionControls::levelFailed) AllCraftCollisionControls::levelFinished = true;
}

void CatchBalloons::TimeOptimizationControlTrigger() { controlTrigger = false; }

}  // namespace missions
