/*
 * Awards the stars of a finished level and shows them one after another. Update waits for the
 * shared levelFinished flag, then has the time left on the clock turned into a star count, which
 * is stored and added to the running total. The star objects appear through delayed calls, while
 * the store is written at once. The text helpers build the labels in the stored language.
 */
#include "play/starsForGameFinishAndRankDistribution.h"

#include <string>

#include "state/MissionState.h"
#include "platform/store/SaveStore.h"
#include "play/AllCraftCollisionControls.h"
#include "progress/LevelTable.h"
#include "progress/PlayerTexts.h"
#include "progress/StoreKeys.h"

namespace play {

using platform::SaveStore;
namespace keys = progress::keys;

REGISTER_COMPONENT(starsForGameFinishAndRankDistribution) {
  using S = starsForGameFinishAndRankDistribution;
  t.Field("starsForGameFinish", &S::starsForGameFinish)
      .Field("starsCalculation", &S::starsCalculation)
      .Field("experienceCalculation", &S::experienceCalculation)
      .Field("exp", &S::exp)
      .Field("rank", &S::rank)
      .Field("levelNoOpen", &S::levelNoOpen)
      .Field("starsforlevelprefs", &S::starsforlevelprefs)
      .Field("totalstars", &S::totalstars)
      .Method("starsForGameFinishRankDistribution", &S::starsForGameFinishRankDistribution)
      .Method("SomeTimeSpaceStar1", &S::SomeTimeSpaceStar1)
      .Method("SomeTimeSpaceStar2", &S::SomeTimeSpaceStar2)
      .Method("SomeTimeSpaceStar3", &S::SomeTimeSpaceStar3);
}

std::string starsForGameFinishAndRankDistribution::ExperienceText(int experience) {
  const std::string_view label = progress::PlayerTexts::Get("label_experience").Pick(SaveStore::Get().GetString(keys::lang));
  // An experience of 250 ends the line with "250/1000"; the 1000 is fixed text and does not cap
  // the number.
  return std::string(label) + std::to_string(experience) + "/1000";
}

std::string starsForGameFinishAndRankDistribution::StarTotalText(int stars) {
  const std::string_view label = progress::PlayerTexts::Get("label_total_stars").Pick(SaveStore::Get().GetString(keys::lang));
  return std::string(label) + std::to_string(stars);
}

// The highest award is tested first, so a time that fits several ranges gets the larger count.
// With bounds oneBelow 30, twoFrom 30, twoTo 40 and three 60, a time of 40 gives 2, and 45 falls
// in the gap and gives 0.
int starsForGameFinishAndRankDistribution::DisplayedStars(int level, float t) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  const progress::StarBounds b = row ? row->starBounds : progress::StarBounds{};
  if (t >= b.three) return 3;
  if (t >= b.twoFrom && t <= b.twoTo) return 2;
  if (t < b.oneBelow) return 1;
  return 0;
}

void starsForGameFinishAndRankDistribution::Start() {
  const SaveStore& store = SaveStore::Get();
  exp = store.GetInt(keys::exp);
  rank = store.GetInt(keys::rank);
  levelNoOpen = store.GetInt(keys::LevelNoOpen);
  starsforlevelprefs = store.GetInt(keys::starsforlevelprefs);
  totalstars = store.GetInt(keys::totalstars);
  if (experienceCalculation) experienceCalculation->text = ExperienceText(exp);
}

void starsForGameFinishAndRankDistribution::Update() {
  // Read from the store every frame, so a total written by the award below appears at the next
  // update.
  if (starsCalculation) starsCalculation->text = StarTotalText(SaveStore::Get().GetInt(keys::totalstars));
  // levelFinished can stay true for many frames; controlUpdate lets the award through once per
  // component, or the total would grow with every frame.
  if (AllCraftCollisionControls::levelFinished && !controlUpdate) {
    controlUpdate = true;
    starsForGameFinishRankDistribution();
    // Experience is read again because the field still holds the value from Start.
    if (experienceCalculation) experienceCalculation->text = ExperienceText(SaveStore::Get().GetInt(keys::exp));
  }
}

void starsForGameFinishAndRankDistribution::starsForGameFinishRankDistribution() {
  const int stars = DisplayedStars(levelNoOpen, state::MissionState::TimeCountDown::_countDownTimeLeft);
  // A time in no range ends the award here: no star is scheduled and the stored counts stay as
  // they are.
  if (stars == 0) return;
  if (stars == 1 && starsForGameFinish.size() > 2 && starsForGameFinish[2]) starsForGameFinish[2]->SetActive(false);
  // The delays all count from now, so three stars appear at 0.9, 1.4 and 1.8 s.
  Invoke(&starsForGameFinishAndRankDistribution::SomeTimeSpaceStar1, 0.9f);
  if (stars >= 2) Invoke(&starsForGameFinishAndRankDistribution::SomeTimeSpaceStar2, 1.4f);
  if (stars >= 3) Invoke(&starsForGameFinishAndRankDistribution::SomeTimeSpaceStar3, 1.8f);
  SaveStore& store = SaveStore::Get();
  starsforlevelprefs = stars;
  store.SetInt(keys::starsforlevelprefs, stars);
  // The sum starts from the stored total, not from the field filled at Start, so stars added in
  // between are kept.
  totalstars = store.GetInt(keys::totalstars) + stars;
  store.SetInt(keys::totalstars, totalstars);
}

void starsForGameFinishAndRankDistribution::ShowStar(int index) {
  // A missing or unassigned star object is skipped, and the stored count does not depend on it.
  if (static_cast<std::size_t>(index) < starsForGameFinish.size() && starsForGameFinish[index]) {
    starsForGameFinish[index]->SetActive(true);
  }
}

void starsForGameFinishAndRankDistribution::SomeTimeSpaceStar1() { ShowStar(0); }
void starsForGameFinishAndRankDistribution::SomeTimeSpaceStar2() { ShowStar(1); }
void starsForGameFinishAndRankDistribution::SomeTimeSpaceStar3() { ShowStar(2); }

}  // namespace play
