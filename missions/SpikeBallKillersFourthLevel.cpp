/*
 * Sweeps a sphere forward each frame and turns contact with an enemy into a countdown of targets.
 * Update counts and plays the effects at once, then leaves the removal and the switch to the next
 * target to HitBoatHide 1.5 s later; controlUpdate stays true in between. Start has to load the
 * level number and row flags first, because TargetsOf, RecordCompletion and the removal depend on
 * them. The counter and controlUpdate live in shared mission state, not in the component.
 */
#include "missions/SpikeBallKillersFourthLevel.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/store/SaveStore.h"
#include "play/AllCraftCollisionControls.h"
#include "play/LevelProgress.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"

namespace missions {

using platform::GameObject;
using platform::SaveStore;
using play::AllCraftCollisionControls;
namespace keys = progress::keys;

REGISTER_COMPONENT(SpikeBallKillersFourthLevel) {
  using S = SpikeBallKillersFourthLevel;
  t.Field("sphereRadius", &S::sphereRadius)
      .Field("maxDistance", &S::maxDistance)
      .Field("layerMask", &S::layerMask)
      .Field("blastParticles", &S::blastParticles)
      .Field("destroyedBlastItem", &S::destroyedBlastItem)
      .Field("clipSoundDestroy", &S::clipSoundDestroy)
      .Field("_audioSource", &S::_audioSource)
      .Field("levelFourthItems", &S::levelFourthItems)
      .Field("levelEleventhItems", &S::levelEleventhItems)
      .Field("leveltwelthItems", &S::leveltwelthItems)
      .Field("levelthirtheenthItems", &S::levelthirtheenthItems)
      .Field("levelFourteenththItems", &S::levelFourteenththItems)
      .Method("HitBoatHide", &S::HitBoatHide);
}

void SpikeBallKillersFourthLevel::Start() {
  const SaveStore& store = SaveStore::Get();
  levelNoOpen = store.GetInt(keys::LevelNoOpen);
  chapter1LevelUnlock = store.GetInt(keys::chap1LevelsLockImages);
  destroyCurrentLevel = store.GetInt(keys::destroylevels);
  destroyCompletion = store.GetInt(keys::destroycompletion);
  chapUnlockCounter = store.GetInt(keys::chapUnlockcounter);
  const progress::LevelRow* row = progress::LevelTable::Row(levelNoOpen);
  missileLevel_ = row && row->counter == progress::Counter::MissileHit;
  removesParent_ = row && row->hitRemovesParent;
  // The same start as the missiles' counter: the level's row.
  spikeBallCounter = missileLevel_ ? row->counterStart : 0;
  // A detection left pending by the previous level (its scene is gone) must not block this one.
  controlUpdate = false;
  if (!_audioSource) _audioSource = GetComponent<platform::AudioSource>();
}

void SpikeBallKillersFourthLevel::Update() {
  origin = transform().position();
  direction = transform().forward();
  hitOutside = {};
  // A miss also ends the frame, so the completion test at the bottom runs only on frames where the
  // sweep meets something.
  if (!platform::Physics::SphereCast(origin, sphereRadius, direction, hitOutside, maxDistance, layerMask)) {
    currentHitObject = nullptr;
    currentHitDistance = maxDistance;
    return;
  }
  GameObject& hitObject = hitOutside.collider->gameObject();
  currentHitObject = &hitObject;
  currentHitDistance = hitOutside.distance;
  // Without controlUpdate a target that stays in the sweep would be counted down again on every
  // frame until it is removed.
  if (hitObject.TagContains("enemy") && !controlUpdate) {
    auto spawn = [this](const platform::Ref<GameObject>& templ) -> GameObject* {
      if (!templ) return nullptr;
      GameObject* copy = platform::Instantiate(*templ, transform().position(), transform().rotation());
      if (copy) copy->SetActive(true);
      return copy;
    };
    instantiatedObject = spawn(blastParticles);
    spawn(destroyedBlastItem);
    spikeBallCounter -= 1;
    if (_audioSource && clipSoundDestroy) _audioSource->PlayOneShot(clipSoundDestroy, 0.9f);
    if (spikeBallCounter <= 0) AllCraftCollisionControls::HideMiniMap();
    Invoke(&SpikeBallKillersFourthLevel::HitBoatHide, 1.5f);
    controlUpdate = true;
  }
  // Outside the missile levels the counter starts at 0, so without the missileLevel_ test the
  // first thing touched would lead to RecordCompletion.
  if (missileLevel_ && spikeBallCounter <= 0) RecordCompletion();
}

// Uses the row without a null test: the caller checks missileLevel_, which Start sets only when
// the level has a row.
void SpikeBallKillersFourthLevel::RecordCompletion() {
  // Repeated on every frame with a hit; the writes change nothing after the first.
  const progress::Completion& c = progress::LevelTable::Row(levelNoOpen)->completion;
  if (c.progress == progress::ProgressKind::Story) {
    play::LevelProgress::Story(chapter1LevelUnlock, c.k);
  } else if (c.progress == progress::ProgressKind::Destroy) {
    play::LevelProgress::CategoryLevel(play::LevelProgress::destroy, destroyCurrentLevel, destroyCompletion,
                                       chapUnlockCounter, c.k);
  }
  AllCraftCollisionControls::levelFinished = true;
}

const SpikeBallKillersFourthLevel::Objects* SpikeBallKillersFourthLevel::TargetsOf(int level) const {
  switch (level) {
    case 4: return &levelFourthItems;
    case 11: return &levelEleventhItems;
    case 12: return &leveltwelthItems;
    case 13: return &levelthirtheenthItems;
    case 14: return &levelFourteenththItems;
    default: return nullptr;
  }
}

void SpikeBallKillersFourthLevel::HitBoatHide() {
  if (instantiatedObject) platform::Destroy(instantiatedObject.get());
  // Released before the early returns below, so detection resumes whether or not a next target
  // exists.
  controlUpdate = false;
  if (GameObject* hitObject = currentHitObject) {
    // With removesParent_ set and no parent above the body, nothing is destroyed.
    if (!removesParent_) {
      platform::Destroy(hitObject);
    } else if (platform::Transform* parent = hitObject->transform().parent()) {
      platform::Destroy(&parent->gameObject());
    }
  }
  if (spikeBallCounter <= 0) return;
  const Objects* targets = TargetsOf(levelNoOpen);
  // The number of targets left is the index of the next one. From a start of 3 the first hit
  // leaves 2 and switches on entry [2], the second entry [1], and the third returns above; entry
  // [0] is not used by this method. An index past the end of a short list switches nothing on.
  if (!targets || static_cast<std::size_t>(spikeBallCounter) >= targets->size()) return;
  if (const auto& next = (*targets)[spikeBallCounter]) next->SetActive(true);
}

}  // namespace missions
