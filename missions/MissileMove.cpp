/*
 * Flies a missile into its target and turns the hit into level progress. Start copies the saved
 * stars and unlock counters into fields, Update steers, and OnCollisionEnter handles the hit, then
 * lets EndResultOfLevelFinished decide whether the level is complete. The hit counter and the
 * level flags belong to AllCraftCollisionControls, so they outlive the single missile.
 */
#include "missions/MissileMove.h"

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

REGISTER_COMPONENT(MissileMove) {
  using M = MissileMove;
  t.Field("blast", &M::blast)
      .Field("clipSoundDestroy", &M::clipSoundDestroy)
      .Field("_audioSource", &M::_audioSource)
      .Method("EndResultOfLevelFinished", &M::EndResultOfLevelFinished)
      .Method("MessileDestroy", &M::MessileDestroy)
      .Method("ControlCollission", &M::ControlCollission);
}

void MissileMove::Start() {
  const SaveStore& store = SaveStore::Get();
  levelNoOpen = store.GetInt(keys::LevelNoOpen);
  starL4 = store.GetInt(SaveStore::Key(keys::starl, 4));
  starL11 = store.GetInt(SaveStore::Key(keys::starl, 11));
  starL12 = store.GetInt(SaveStore::Key(keys::starl, 12));
  starL13 = store.GetInt(SaveStore::Key(keys::starl, 13));
  starL14 = store.GetInt(SaveStore::Key(keys::starl, 14));
  chapter1LevelUnlock = store.GetInt(keys::chap1LevelsLockImages);
  destroyCurrentLevel = store.GetInt(keys::destroylevels);
  destroyCompletion = store.GetInt(keys::destroycompletion);
  chapUnlockCounter = store.GetInt(keys::chapUnlockcounter);
  // With no such object in the scene the target stays empty, and Update then leaves the missile
  // alone until its lifetime runs out.
  target = GameObject::FindWithTag("enemy");
  Invoke(&MissileMove::MessileDestroy, kLifetime);
  activeAgain = false;
}

void MissileMove::Update() {
  if (!target) return;
  const float step = kSpeed * platform::Time::deltaTime();
  platform::Transform& t = transform();
  // The same step is used twice, along the nose and then straight at the target. At 0.02 s a frame
  // that is 4.6 units each, up to 9.2 when the nose already points at the goal.
  t.Translate(Vector3::forward() * step);
  const Vector3 goal = target->transform().position();
  t.SetPosition(Vector3::MoveTowards(t.position(), goal, step));
  // Turning comes last, so the next frame's forward step uses the new heading.
  t.LookAt(goal);
}

void MissileMove::OnCollisionEnter(const platform::Collision& collision) {
  GameObject* other = collision.gameObject;
  // While the flag is up further contacts are ignored, so one target touched twice does not lower
  // the counter twice.
  if (!other || !other->TagContains("enemy") || activeAgain) return;
  if (presentation::FloatingText* floating = presentation::FloatingText::instance)
    floating->InitializeScriptableText(0, other->transform().position(), "Destroyed \n 100 $");
  if (blast) {
    if (GameObject* effect = platform::Instantiate(*blast, transform().position(), transform().rotation()))
      effect->SetActive(true);
  }
  if (_audioSource && clipSoundDestroy) _audioSource->PlayOneShot(clipSoundDestroy, 0.9f);
  // The counter must drop before EndResultOfLevelFinished runs, because that method tests it.
  AllCraftCollisionControls::missileHitCounter -= 1;
  AllCraftCollisionControls::misswaterinfoFireThrow = true;
  if (AllCraftCollisionControls::missileHitCounter <= 0) AllCraftCollisionControls::HideMiniMap();
  EndResultOfLevelFinished();
  if (platform::Transform* parent = other->transform().parent()) platform::Destroy(&parent->gameObject());
  activeAgain = true;
  Invoke(&MissileMove::ControlCollission, 1.5f);
  Invoke(&MissileMove::MessileDestroy, 0.5f);
}

// Finds the field holding a level's stars; null for other levels makes the caller skip the star
// rule.
int* MissileMove::StarsOf(int level) {
  switch (level) {
    case 4: return &starL4;
    case 11: return &starL11;
    case 12: return &starL12;
    case 13: return &starL13;
    case 14: return &starL14;
    default: return nullptr;
  }
}

void MissileMove::EndResultOfLevelFinished() {
  const progress::LevelRow* row = progress::LevelTable::Row(levelNoOpen);
  // With two targets the first hit leaves the counter at 1 and returns here; the second brings it
  // to 0 and goes on.
  if (!row || row->counter != progress::Counter::MissileHit || AllCraftCollisionControls::missileHitCounter > 0) return;
  const progress::Completion& c = row->completion;
  if (c.progress == progress::ProgressKind::Story) {
    play::LevelProgress::Story(chapter1LevelUnlock, c.k);
  } else if (c.progress == progress::ProgressKind::Destroy) {
    play::LevelProgress::CategoryLevel(play::LevelProgress::destroy, destroyCurrentLevel, destroyCompletion,
                                       chapUnlockCounter, c.k);
  }
  if (int* stars = StarsOf(c.starLevel); stars && c.stars == progress::StarSet::A)
    play::StarRule::ApplyToLevel(c.starLevel, *stars, TimeCountDown::_countDownTimeLeft, play::StarRule::A);
  // A failure already recorded wins over the completion.
  if (!AllCraftCollisionControls::levelFailed) AllCraftCollisionControls::levelFinished = true;
}

void MissileMove::MessileDestroy() { platform::Destroy(&gameObject()); }

void MissileMove::ControlCollission() { activeAgain = false; }

}  // namespace missions
