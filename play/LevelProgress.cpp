/*
 * Saves progress by comparing the reached number k with copies of stored counters that the caller
 * read earlier, so replaying a lower level does not pull a counter back.
 */
#include "play/LevelProgress.h"

#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace play {

const LevelProgress::Category LevelProgress::stunt{progress::keys::stuntlevels, progress::keys::stuntcompletion, 11};
const LevelProgress::Category LevelProgress::parking{progress::keys::parkinglevels, progress::keys::parkingcompletion, 15};
const LevelProgress::Category LevelProgress::calligraphy{progress::keys::calligraphylevels,
                                                          progress::keys::calligraphycompletion, 19};
const LevelProgress::Category LevelProgress::balloon{progress::keys::balloonlevels, progress::keys::ballooncompletion, 23};
const LevelProgress::Category LevelProgress::destroy{progress::keys::destroylevels, progress::keys::destroycompletion, -1};
const LevelProgress::Category LevelProgress::rescue{progress::keys::waterrescue, progress::keys::waterrescuecompletion, 7};

void LevelProgress::Story(int& chapter1LevelUnlock, int k) {
  // With a copy of 7 and k = 5 nothing is written; an equal k passes and stores the same value
  // again.
  if (chapter1LevelUnlock > k) return;
  chapter1LevelUnlock = k;
  platform::SaveStore::Get().SetInt(progress::keys::chap1LevelsLockImages, k);
}

void LevelProgress::CategoryLevel(const Category& category, int levelsCopy, int completionCopy, int chapUnlockCopy,
                                  int k) {
  platform::SaveStore& store = platform::SaveStore::Get();
  if (levelsCopy <= k) store.SetInt(category.levelsKey, k);
  if (completionCopy <= k) {
    store.SetInt(category.completionKey, k);
    // The new value comes from the caller's copy, not from the store. For destroy (offset -1) and
    // k = 5, a copy of 4 stores 5, while a copy of 5 is past the bound and stores nothing.
    if (chapUnlockCopy <= k + category.boundOffset) store.SetInt(progress::keys::chapUnlockcounter, chapUnlockCopy + 1);
  }
}

}  // namespace play
