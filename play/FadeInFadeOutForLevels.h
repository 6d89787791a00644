#pragma once
// The level intro: an intro cut-scene or directly the briefing panel; after the briefing is
// accepted the chosen control scheme, the mini-map display and the level clock appear. The end of
// a cut-scene fades the screen to black and back (2 s each way) while the scene is swapped.
//
// Scene: one object in the gameplay scene. The cut-scene objects raise
// AllCutScenesScript::fadeInOutInfo (or part_1_FadeInOutInfo for the first part of level 27's
// intro) when they end. `fadeImage` is a full-screen image on the top-most canvas that shows the
// fade overlay `blk`; `screenScenData` is the gameplay screen layer, `timeArea` the clock display
// (with the TimeCountDown), `_hudmanangerOnOff` the mini-map display (the object named
// "MiniMapDisplay" that the contact rules hide), and the three steering groups of the schemes.
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/Image.h"
#include "progress/BriefingFlag.h"

namespace play {

class FadeInFadeOutForLevels : public platform::Component {
  COMPONENT(FadeInFadeOutForLevels)
 public:
  // True for 1 s after the briefing is accepted; read by the briefings.
  // The same flag the in-play hints of progress/ read (progress may not depend on play/).
  static inline bool& infoOfFadeAcceptCross = progress::BriefingFlag::infoOfFadeAcceptCross;

  platform::Color blk = platform::Color::clear();  // the overlay's single pixel
  platform::Ref<platform::Image> fadeImage;
  bool fade = false;  // true: fading to black
  float alph = 0;     // overlay opacity 0..1

  platform::Ref<platform::GameObject> level_11_15_CutScenData, level_19_22_CutScenData, level_23_26_CutScenData,
      level_31_34_CutScenData, level_35_38_CutScenData;
  platform::Ref<platform::GameObject> level_27_30_CutScenData_Part_1, level_27_30_CutScenData_Part_2;
  platform::Ref<platform::GameObject> screenScenData;
  platform::Ref<platform::GameObject> panelAcceptInstructions;
  platform::Ref<platform::GameObject> timeArea;
  platform::Ref<platform::GameObject> _hudmanangerOnOff;
  platform::Ref<platform::GameObject> slidingControls, tiltControls, joyStickControls;
  int levelNoOpen = 0;

  void Start() override;
  void Update() override;
  void OnGUI() override;

  void hudOff();
  void AcceptInstructions();
  void CutSceneOff();
  void SecondCutSceneAfterCutOff();
  void WhiteScreen();
  void ControlStaticbool();

  // The intro cut-scene of a level, or null when the level opens with the briefing.
  platform::GameObject* IntroFor(int level) const;
};

}  // namespace play
