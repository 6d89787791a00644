/*
 * Fills the level list from the save store and keeps the pilot picture up to date. Start copies
 * the stored values into the fields, and only then calls LevelPercentageStaric and LevelRank,
 * which work from those fields and not from the store. Update derives the picture from the
 * experience read at Start, but reads the pilot's gender anew each frame. Two results go back to
 * the store: the insignia shown and the picture index.
 */
#include "play/LocalStarCompletionForLevels.h"

#include <string>

#include "platform/store/SaveStore.h"
#include "play/RankInsignia.h"
#include "play/starsForGameFinishAndRankDistribution.h"
#include "progress/StoreKeys.h"

namespace play {

using platform::SaveStore;
namespace keys = progress::keys;

REGISTER_COMPONENT(LocalStarCompletionForLevels) {
  using L = LocalStarCompletionForLevels;
  t.Field("rankImages", &L::rankImages)
      .Field("starsCalculation", &L::starsCalculation)
      .Field("experienceCalculation", &L::experienceCalculation)
      .Field("iamgeUperBar", &L::iamgeUperBar)
      .Field("imagesPilot", &L::imagesPilot)
      .Field("imagesFemalePilot", &L::imagesFemalePilot)
      .Field("pilotimage", &L::pilotimage)
      .Field("totalstars", &L::totalstars)
      .Field("exp", &L::exp)
      .Field("rank", &L::rank)
      .Field("rankonshoulder", &L::rankonshoulder)
      .Field("chap1LevelsLockImages", &L::chap1LevelsLockImages)
      .Field("starsforlevelprefs", &L::starsforlevelprefs)
      .Field("starlevel1", &L::starlevel1)
      .Field("starlevel2", &L::starlevel2)
      .Field("starlevel3", &L::starlevel3)
      .Field("starlevel4", &L::starlevel4)
      .Field("starlevel5", &L::starlevel5)
      .Field("starlevel6", &L::starlevel6)
      .Field("starlevel7", &L::starlevel7)
      .Field("starlevel8", &L::starlevel8)
      .Field("starlevel9", &L::starlevel9)
      .Field("starlevel10", &L::starlevel10)
      .Field("starlevel11", &L::starlevel11)
      .Field("starlevel12", &L::starlevel12)
      .Field("starlevel13", &L::starlevel13)
      .Field("starlevel14", &L::starlevel14)
      .Field("starlevel15", &L::starlevel15)
      .Field("starlevel16", &L::starlevel16)
      .Field("starlevel17", &L::starlevel17)
      .Field("starlevel18", &L::starlevel18)
      .Field("starlevel19", &L::starlevel19)
      .Field("starlevel20", &L::starlevel20)
      .Field("starlevel21", &L::starlevel21)
      .Field("starlevel22", &L::starlevel22)
      .Field("starlevel23", &L::starlevel23)
      .Field("starlevel24", &L::starlevel24)
      .Field("starlevel25", &L::starlevel25)
      .Field("starlevel26", &L::starlevel26)
      .Field("starlevel27", &L::starlevel27)
      .Field("starlevel28", &L::starlevel28)
      .Field("starlevel29", &L::starlevel29)
      .Field("starlevel30", &L::starlevel30)
      .Field("starlevel31", &L::starlevel31)
      .Field("starlevel32", &L::starlevel32)
      .Field("starlevel33", &L::starlevel33)
      .Field("starlevel34", &L::starlevel34)
      .Field("starlevel35", &L::starlevel35)
      .Field("starlevel36", &L::starlevel36)
      .Field("starlevel37", &L::starlevel37)
      .Field("starlevel38", &L::starlevel38)
      .Method("LevelPercentageStaric", &L::LevelPercentageStaric)
      .Method("LevelRank", &L::LevelRank);
}

// Maps a level number to its member through a table of member pointers, so the loops can treat the
// separately named lists as an array. The table must stay in level order, because level 11 is
// simply slot 10. Callers must keep n within 1..38.
LocalStarCompletionForLevels::Objects& LocalStarCompletionForLevels::StarsOfLevel(int n) {
  using L = LocalStarCompletionForLevels;
  static constexpr Objects L::*kLevels[] = {&L::starlevel1, &L::starlevel2, &L::starlevel3, &L::starlevel4, &L::starlevel5, &L::starlevel6, &L::starlevel7, &L::starlevel8, &L::starlevel9, &L::starlevel10, &L::starlevel11, &L::starlevel12, &L::starlevel13, &L::starlevel14, &L::starlevel15, &L::starlevel16, &L::starlevel17, &L::starlevel18, &L::starlevel19, &L::starlevel20, &L::starlevel21, &L::starlevel22, &L::starlevel23, &L::starlevel24, &L::starlevel25, &L::starlevel26, &L::starlevel27, &L::starlevel28, &L::starlevel29, &L::starlevel30, &L::starlevel31, &L::starlevel32, &L::starlevel33, &L::starlevel34, &L::starlevel35, &L::starlevel36, &L::starlevel37, &L::starlevel38};
  return this->*kLevels[n - 1];
}

// The tests run upwards and the first bound that fits wins, so their order matters. Each bound
// belongs to the lower picture: 100 gives 0 and 101 gives 1.
int LocalStarCompletionForLevels::PilotPictureFor(int experience) {
  if (experience < 0) return -1;
  if (experience <= 100) return 0;
  if (experience <= 300) return 1;
  if (experience <= 600) return 2;
  return 3;
}

void LocalStarCompletionForLevels::Start() {
  const SaveStore& store = SaveStore::Get();
  // The key range must fit both starL, whose last index is 38, and the table in StarsOfLevel,
  // which ends at level 38.
  for (int n = keys::starlFirst; n <= keys::starlLast; ++n) starL[n] = store.GetInt(SaveStore::Key(keys::starl, n));
  pilotimage = store.GetInt(keys::pilotimage);
  totalstars = store.GetInt(keys::totalstars);
  exp = store.GetInt(keys::exp);
  rank = store.GetInt(keys::rank);
  rankonshoulder = store.GetInt(keys::rankonshoulder);
  chap1LevelsLockImages = store.GetInt(keys::chap1LevelsLockImages);
  starsforlevelprefs = store.GetInt(keys::starsforlevelprefs);
  LevelPercentageStaric();
  LevelRank();
  if (starsCalculation) starsCalculation->text = std::to_string(totalstars);
  // The text comes from the same helper as the end-of-level screen, so both show experience in one
  // format.
  if (experienceCalculation) experienceCalculation->text = starsForGameFinishAndRankDistribution::ExperienceText(exp);
}

void LocalStarCompletionForLevels::LevelPercentageStaric() {
  for (int n = keys::starlFirst; n <= keys::starlLast; ++n) {
    const int stars = starL[n];
    if (stars < 1 || stars > 3) continue;  // nothing earned: as authored
    Objects& objects = StarsOfLevel(n);
    // A list shorter than three is accepted, and entries past the third are left alone.
    for (std::size_t i = 0; i < objects.size() && i < 3; ++i) {
      // Star i is lit when i is below the count: with 2 stars, objects 0 and 1 go on and object 2
      // goes off.
      if (objects[i]) objects[i]->SetActive(static_cast<int>(i) < stars);
    }
  }
}

void LocalStarCompletionForLevels::LevelRank() {
  // Everything is hidden first, so that at most one insignia is visible afterwards.
  for (const auto& image : rankImages) {
    if (image) image->SetActive(false);
  }
  const int insignia = RankInsignia::ForRank(rank);
  if (insignia == 0 || rankonshoulder > insignia) return;
  // Insignia count from 1 and the images from 0: rank 9 earns insignia 3, which is rankImages[2].
  const std::size_t index = static_cast<std::size_t>(insignia - 1);
  if (index < rankImages.size() && rankImages[index]) rankImages[index]->SetActive(true);
  rankonshoulder = insignia;
  SaveStore::Get().SetInt(keys::rankonshoulder, insignia);
}

void LocalStarCompletionForLevels::Update() {
  const int index = PilotPictureFor(exp);
  // Leaving here also keeps -1 from being cast to a huge unsigned index below.
  if (index < 0) return;
  const int gender = SaveStore::Get().GetInt(keys::_malefemale);
  // Gender 0 picks the male list and 1 the female one. With another value there is no list and the
  // bar keeps its present sprite, though the index is still recorded.
  const std::vector<platform::SpriteHandle>* sprites = gender == 0 ? &imagesPilot : gender == 1 ? &imagesFemalePilot : nullptr;
  if (iamgeUperBar && sprites && static_cast<std::size_t>(index) < sprites->size()) iamgeUperBar->sprite = (*sprites)[index];
  pilotimage = index;
  // Rewriting an equal value every frame would cost the store a commit per frame.
  SaveStore& store = SaveStore::Get();
  // HasKey tells an absent key from one that already holds this index, so the first picture gets
  // stored whatever GetInt returns for a missing key.
  if (!store.HasKey(keys::pilotimage) || store.GetInt(keys::pilotimage) != index) store.SetInt(keys::pilotimage, index);
}

}  // namespace play
