#pragma once
// Turns the generic gameplay scene into the chosen level when it starts, and reacts to the end of
// the level: the finished or failed panel, experience and rank, the coin count-up, the new-mode
// notices and the hand-over to the closing promo scene. It also runs the parachute jump of level 8.
//
// Scene: one object in the gameplay scene. It expects one object tagged "Player" with a Rigidbody
// (the player craft) and one tagged "CameraPivot" (the camera rig's pivot, child of the rig). Set
// in the scene: the 13 start markers `pos`, the 40 level roots `levelToBeLoaded` (index = level -
// 1), the level props and buttons, the two sets of at least 10 alternative crafts for levels
// 15-18, the end panels with their coin label, fill bar, insignia images and pilot pictures, the
// 16 promo scenes, the jump's parachutist template, poses and cameras, and the on-screen controls.
// The object carrying MainMenu holds the music source, which the finished panel silences.
#include <string>
#include <vector>

#include "platform/core/AutoFollowCameraRig.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/OrbitCameraRig.h"
#include "platform/core/Routine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "progress/PlayerTexts.h"
#include "state/LevelState.h"

namespace play {

class CheckForLevelsInPlay : public platform::Component {
  COMPONENT(CheckForLevelsInPlay)
 public:
  using Objects = std::vector<platform::Ref<platform::GameObject>>;

  // Read from the store at start.
  int levelNo = 0;
  int planeInUse = 0;
  int previous_Amount_Of_Coins = 0;
  int rank = 0;
  int rankonShoulder = 0;
  bool jumpinfoOnce = false;   // the level-8 jump has happened
  bool controlUpdate = false;  // the end-of-level branch has run

  // Level set-up.
  platform::Ref<platform::GameObject> player;
  platform::Ref<platform::Rigidbody> _rigidBodyOfCraft;
  platform::Ref<platform::GameObject> camPivot;
  Objects pos;
  Objects levelToBeLoaded;
  platform::Ref<platform::GameObject> level5_19_22ButtonThrowWater;
  platform::Ref<platform::GameObject> level5_19_22RainStopForFire, cockpitCamRain, OrbitCamRain;
  platform::Ref<platform::GameObject> level7ColorSmoke;
  platform::Ref<platform::GameObject> TerrainLevel19;
  platform::Ref<platform::GameObject> SeaCarrierEnv;
  platform::Ref<platform::GameObject> parkingEnv;
  platform::Ref<platform::GameObject> missileButton;
  platform::Ref<platform::GameObject> imageFuel;
  platform::Ref<platform::GameObject> jumpButton;
  platform::Ref<platform::GameObject> _text_321_Go;
  platform::Ref<platform::GameObject> _panelHideInputAxisControlBar;
  Objects _1st_chainedCraftsChapter2, _2nd_chainedCraftsChapter2;
  platform::Ref<platform::GameObject> craft1, craft2;
  platform::Ref<platform::GameObject> ShowBarDollarRank;

  // The jump of level 8.
  platform::Ref<platform::GameObject> paraGlider;  // parachutist template
  platform::Ref<platform::GameObject> jumpPos;
  platform::Ref<platform::GameObject> blockPanelControl;
  platform::Ref<platform::GameObject> pivotCamForJump;
  platform::Ref<platform::GameObject> InnerCamForJump, OrbitCamForJump, cameraMain;
  platform::Ref<platform::AutoFollowCameraRig> _autoCam;
  platform::Ref<platform::OrbitCameraRig> _orbitCam;

  // The end of the level.
  platform::Ref<platform::GameObject> levelFinish;
  platform::Ref<platform::GameObject> GameOver;
  platform::Ref<platform::GameObject> levelRaceFinish;
  platform::Ref<platform::Image> fillAmountAfterWin;
  platform::Ref<platform::Text> failureCauseText;  // the failed panel's line that says why
  platform::Ref<platform::Text> _coinsText;
  platform::Ref<platform::GameObject> _levelModesUnlockInfo;
  platform::Ref<platform::Text> _levelcoinsgrabmodeFreeFlightInfo;
  platform::Ref<platform::Image> imagePilot;
  std::vector<platform::SpriteHandle> _1234pilot, _1234FemalePilot;
  platform::Ref<platform::GameObject> _panelRecomendation;
  Objects promoScene;
  platform::Ref<platform::GameObject> controlsOfCraft;

  // Insignia of the end panels.
  platform::Ref<platform::GameObject> animRankGivenShowAfterFinish;
  Objects rankImages;
  Objects rankImagesLoadingFinish;

  void Start() override;
  void Update() override;

  // The player text naming why the level failed.
  static const progress::TextKey& FailureText(state::FailureCause cause);

  void PhysicsOfPlayerForCrafts();
  void ToCheckWhichLevelandPos();

  void jumpButtonPress();
  void BrakeCraft();

  void GameFinish();
  void UpdateCoinsAmount();
  platform::Routine CoinCountUp();
  void ToCheckWhichCraftUse();
  void PromoScene();
  void TimeDelyForGame();
  void VolumeDelay();

  void CheckForExpOnce();
  void ExperienceAndRank();
  void LevelRank();

  // Pure rules, shared with the tests.
  static float CraftMass(int craft, float sceneMass);
  // Index into `promoScene` for a finished level; -1 for none (outside 1..40).
  static int PromoSceneIndex(int level);
  // Prices of the crafts numbered 2..12 as the recommendation check uses them.
  static int CraftPrice(int craftNumber);

  // The new-mode notices of the finished panel (English in both languages).
  static constexpr progress::TextKey kCoinsGrabNotice{"notice_coins_grab"};
  static constexpr progress::TextKey kBothModesNotice{"notice_both_modes"};

 private:
  bool RaceLevel() const;
  void FinishBranch();
  void FailureBranch();
  void NewModeNotices();
  void PilotPicture();
  void ChooseChainedCraft(const Objects& set);
  void PlaceAt(platform::GameObject& object, int marker);
};

}  // namespace play
