#pragma once
// The star overview of the level list: the stars earned on each level, the shoulder insignia, the
// star total, the experience line and the pilot picture that follows from experience.
//
// Scene: menu scene. `starlevelN` are the three star objects of level N's button; `rankImages` the
// ten insignia; `starsCalculation` and `experienceCalculation` the total and experience labels;
// `iamgeUperBar` the pilot picture of the upper bar with the male and female picture sprites.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace play {

class LocalStarCompletionForLevels : public platform::Component {
  COMPONENT(LocalStarCompletionForLevels)
 public:
  using Objects = std::vector<platform::Ref<platform::GameObject>>;

  Objects starlevel1;
  Objects starlevel2;
  Objects starlevel3;
  Objects starlevel4;
  Objects starlevel5;
  Objects starlevel6;
  Objects starlevel7;
  Objects starlevel8;
  Objects starlevel9;
  Objects starlevel10;
  Objects starlevel11;
  Objects starlevel12;
  Objects starlevel13;
  Objects starlevel14;
  Objects starlevel15;
  Objects starlevel16;
  Objects starlevel17;
  Objects starlevel18;
  Objects starlevel19;
  Objects starlevel20;
  Objects starlevel21;
  Objects starlevel22;
  Objects starlevel23;
  Objects starlevel24;
  Objects starlevel25;
  Objects starlevel26;
  Objects starlevel27;
  Objects starlevel28;
  Objects starlevel29;
  Objects starlevel30;
  Objects starlevel31;
  Objects starlevel32;
  Objects starlevel33;
  Objects starlevel34;
  Objects starlevel35;
  Objects starlevel36;
  Objects starlevel37;
  Objects starlevel38;
  Objects rankImages;
  platform::Ref<platform::Text> starsCalculation;
  platform::Ref<platform::Text> experienceCalculation;
  platform::Ref<platform::Image> iamgeUperBar;
  std::vector<platform::SpriteHandle> imagesPilot, imagesFemalePilot;

  // Read from the store at start.
  int starL[39] = {};
  int pilotimage = 0;
  int totalstars = 0;
  int exp = 0;
  int rank = 0;
  int rankonshoulder = 0;
  int chap1LevelsLockImages = 0;
  int starsforlevelprefs = 0;

  void Start() override;
  void Update() override;

  // Shows each level's stored stars on its button.
  void LevelPercentageStaric();
  // Shows the insignia the rank has earned and records it.
  void LevelRank();

  // Pilot picture index for an experience: 0 up to 100, 1 to 300, 2 to 600, then 3; -1 (no
  // change) for a negative experience.
  static int PilotPictureFor(int experience);
  // The three star objects of level n (1..38).
  Objects& StarsOfLevel(int n);
};

}  // namespace play
