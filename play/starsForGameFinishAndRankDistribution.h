#pragma once
// The stars and experience of the finished panel: when the level is won it shows one to three
// stars by the time left (with its own bounds, independent of the stored star rule), adds them to
// the running total and updates the experience line.
//
// Scene: on the finished panel's star bar; `starsForGameFinish` holds the three star objects,
// `starsCalculation` shows the star total and `experienceCalculation` the experience line.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/Text.h"

namespace play {

class starsForGameFinishAndRankDistribution : public platform::Component {
  COMPONENT(starsForGameFinishAndRankDistribution)
 public:
  std::vector<platform::Ref<platform::GameObject>> starsForGameFinish;
  platform::Ref<platform::Text> starsCalculation;
  platform::Ref<platform::Text> experienceCalculation;
  int exp = 0;
  int rank = 0;
  int levelNoOpen = 0;
  int starsforlevelprefs = 0;
  int totalstars = 0;
  bool controlUpdate = false;  // the finished stars have been handed out

  void Start() override;
  void Update() override;

  void starsForGameFinishRankDistribution();
  void SomeTimeSpaceStar1();
  void SomeTimeSpaceStar2();
  void SomeTimeSpaceStar3();

  // Stars the panel shows for t seconds left in a level: 1..3, or 0 when none are shown.
  static int DisplayedStars(int level, float t);
  // "      EXPERIENCE : 75/1000" in the language chosen by "lang".
  static std::string ExperienceText(int experience);
  // "Total stars: 12" under the stars.
  static std::string StarTotalText(int stars);

 private:
  void ShowStar(int index);
};

}  // namespace play
