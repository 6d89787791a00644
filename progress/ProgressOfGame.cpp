/*
 * Reads the progress counters from the store, copies them into the component's fields and passes
 * them through LockRules to show or hide lock images. Start runs LevelsLockUnlock once before the
 * scene is known; later calls use the scene's name to decide whether the level locks are touched.
 * The locks of the extra modes and of the crazy-mode entries are handled in every scene.
 */
#include "progress/ProgressOfGame.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SaveStore.h"
#include "progress/LockRules.h"
#include "progress/StoreKeys.h"

namespace progress {
namespace {

// An empty reference is skipped, so a list may have gaps without shifting the entries after it.
void SetLock(const platform::Ref<platform::GameObject>& lock, bool shown) {
  if (lock) lock->SetActive(shown);
}

// Keep makes no call at all, so the lock stays as the scene or an earlier pass left it.
void Apply(const platform::Ref<platform::GameObject>& lock, LockChange change) {
  if (change != LockChange::Keep) SetLock(lock, change == LockChange::Show);
}

// Entry i locks the group's level i + 2, which is open once the counter exceeds i.
void ApplyLevelLocks(const ProgressOfGame::Locks& locks, int counter) {
  // With counter 2, images 0 and 1 (levels 2 and 3) are hidden and image 2 (level 4) is shown;
  // with counter 0 all are shown.
  for (std::size_t i = 0; i < locks.size(); ++i) SetLock(locks[i], LockRules::CategoryLevelLockShown(static_cast<int>(i), counter));
}

}  // namespace

REGISTER_COMPONENT(ProgressOfGame) {
  using P = ProgressOfGame;
  t.Field("_mainMenuScript", &P::_mainMenuScript)
      .Field("Chp1currentLevel", &P::Chp1currentLevel)
      .Field("Chp2currentLevel", &P::Chp2currentLevel)
      .Field("Chp3currentLevel", &P::Chp3currentLevel)
      .Field("Chp4currentLevel", &P::Chp4currentLevel)
      .Field("chapUnlockCounter", &P::chapUnlockCounter)
      .Field("destroyCurrentLevel", &P::destroyCurrentLevel)
      .Field("raceCurrentLevel", &P::raceCurrentLevel)
      .Field("rescuecurrentLevel", &P::rescuecurrentLevel)
      .Field("stuntCurrentLevel", &P::stuntCurrentLevel)
      .Field("parkingCurrentLevel", &P::parkingCurrentLevel)
      .Field("calligraphyCurrentLevel", &P::calligraphyCurrentLevel)
      .Field("balloonCurrentLevel", &P::balloonCurrentLevel)
      .Field("chap1LevelsLockImages", &P::chap1LevelsLockImages)
      .Field("chapModesLockImages", &P::chapModesLockImages)
      .Field("crazyModeLockImages", &P::crazyModeLockImages)
      .Field("destroyLockImages", &P::destroyLockImages)
      .Field("raceLockImages", &P::raceLockImages)
      .Field("rescueLockImages", &P::rescueLockImages)
      .Field("stuntLockImages", &P::stuntLockImages)
      .Field("parkingLockImages", &P::parkingLockImages)
      .Field("calligraphyLockImages", &P::calligraphyLockImages)
      .Field("balloonLockImages", &P::balloonLockImages)
      .Method("LevelsLockUnlock", &P::LevelsLockUnlock);
}

void ProgressOfGame::Start() {
  // The locks go first, so this application runs without a scene (as outside the gameplay
  // scene) and with the counter as it was before the read below.
  LevelsLockUnlock();
  scene = &platform::SceneManager::GetActiveScene();
  chapUnlockCounter = platform::SaveStore::Get().GetInt(keys::chapUnlockcounter);
}

// Rereads the stored counters on each call except chapUnlockCounter, which it takes from the field
// as Start last set it.
void ProgressOfGame::LevelsLockUnlock() {
  const platform::SaveStore& store = platform::SaveStore::Get();
  const int c = store.GetInt(keys::chap1LevelsLockImages);
  Chp1currentLevel = c;
  // A null scene counts as outside gameplay, so the first pass from Start sets the level locks
  // even in the gameplay scene.
  const bool outsideGameplay = scene == nullptr || scene->name() != "SceneGamePlayLevels";

  if (outsideGameplay) {
    // With c = 3, images 0 to 2 (levels 2 to 4) are hidden and those from image 3 (level 5) on are
    // shown.
    for (std::size_t i = 0; i < chap1LevelsLockImages.size(); ++i)
      SetLock(chap1LevelsLockImages[i], LockRules::StoryLockShown(static_cast<int>(i), c));
  }

  // With counter 0, c = 2 shows both locks, c = 5 hides the first and keeps the second, and c = 7
  // hides both. A counter of 4 or 5 gives hide and keep whatever c is.
  const ExtraModeLocks modes = LockRules::ExtraModes(c, chapUnlockCounter);
  if (chapModesLockImages.size() > 0) Apply(chapModesLockImages[0], modes.coinsGrab);
  if (chapModesLockImages.size() > 1) Apply(chapModesLockImages[1], modes.freeFlight);

  // The smaller count keeps the loop inside a short list and leaves images beyond the seven rules
  // alone.
  const std::size_t entries = std::min<std::size_t>(crazyModeLockImages.size(), LockRules::kCrazyModeEntries);
  for (std::size_t i = 0; i < entries; ++i) {
    // c = 5 reaches the thresholds 2, 3 and 5, so entries 0 to 2 are hidden and the rest are not
    // touched.
    if (LockRules::CrazyModeEntryOpen(static_cast<int>(i), c)) SetLock(crazyModeLockImages[i], false);
  }

  destroyCurrentLevel = store.GetInt(keys::destroylevels);
  raceCurrentLevel = store.GetInt(keys::racelevels);
  rescuecurrentLevel = store.GetInt(keys::waterrescue);
  stuntCurrentLevel = store.GetInt(keys::stuntlevels);
  parkingCurrentLevel = store.GetInt(keys::parkinglevels);
  calligraphyCurrentLevel = store.GetInt(keys::calligraphylevels);
  balloonCurrentLevel = store.GetInt(keys::balloonlevels);

  // Works on the fields filled just above, so it has to come after those reads.
  if (outsideGameplay) {
    ApplyLevelLocks(destroyLockImages, destroyCurrentLevel);
    ApplyLevelLocks(raceLockImages, raceCurrentLevel);
    ApplyLevelLocks(rescueLockImages, rescuecurrentLevel);
    ApplyLevelLocks(stuntLockImages, stuntCurrentLevel);
    ApplyLevelLocks(parkingLockImages, parkingCurrentLevel);
    ApplyLevelLocks(calligraphyLockImages, calligraphyCurrentLevel);
    ApplyLevelLocks(balloonLockImages, balloonCurrentLevel);
  }
}

}  // namespace progress
