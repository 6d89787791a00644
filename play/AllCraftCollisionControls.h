#pragma once
// The player craft's contact rules and the shared level state.
//
// Sits on the player craft (the object tagged "Player", with its Rigidbody and AudioSource).
// It receives every trigger contact of the craft and applies the rules of the level being played
// ("LevelNoOpen"): rings, cages, water loads, balloons, coins, fuel cans, rescue targets, star
// markers and finish lines are counted and removed, reward texts float up (FloatingText style 0),
// and a reached goal applies the star rule, raises `levelFinished` and records progress.
// Collision contacts with objects tagged "environment", "enemy" or "lb_groundTarget" crash the
// craft; level 6 ends by an emergency landing inside the home airfield.
//
// Scene: the instruction panel and its text, the landing headline, the crash camera
// (`secondCamera`, under the craft) and the cockpit and orbit cameras, an object tagged
// "MainCamera", the explosion template, level props (smoke, closing-show objects and figures,
// the level-39 checkpoint template, the fuel gauge and can, race result images and pilot
// sprites, the jump button). Target objects carry the tags named in the rules: "RingsCheckPoints",
// "stunt", "Finish", "fuel", "enemy", "racer" (equal). Rings and cages are a parent object with
// trigger children; the parent is removed when one child is flown through.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "progress/LevelTable.h"
#include "progress/TextPair.h"
#include "state/LevelState.h"

namespace play {

class AllCraftCollisionControls : public platform::Component {
  COMPONENT(AllCraftCollisionControls)
 public:
  // Shared level state (its home is state::LevelState), set per level by the component start.
  using S = state::LevelState;
  static inline bool& levelFinished = S::levelFinished;
  static inline bool& levelFailed = S::levelFailed;
  static inline bool& infoCrashOfCraft = S::infoCrashOfCraft;      // crashed or stopped: engine sound and spawners stop
  static inline int& _circleCounter = S::_circleCounter;          // rings still to fly through
  static inline int& _stuntConter = S::_stuntConter;              // stunts/rescues/stars still to take; coins taken
  static inline int& _parachuteCounter = S::_parachuteCounter;    // items caught
  static inline int& _parachuteWasted = S::_parachuteWasted;      // items that may still be lost
  static inline int& _stuntFireWater = S::_stuntFireWater;        // water loads still to pick up
  static inline int& missileHitCounter = S::missileHitCounter;    // targets still to hit
  static inline bool& misswaterinfoFireThrow = S::misswaterinfoFireThrow;  // asks for the follow-the-arrow message
  static inline bool& infoAboutLevel7SGS = S::infoAboutLevel7SGS;          // the closing show has begun
  static inline platform::Ref<platform::GameObject>& InstantiatedObjChckPnt = S::InstantiatedObjChckPnt;

  // Read from the store when the component starts.
  int levelNoOpen = 0;
  int pilotimage = 0;
  int coins = 0;
  std::array<int, 39> starL{};  // starL[n]: stored stars of level n (1..38)
  int chapter1LevelUnlock = 0;
  int raceCurrentLevel = 0, stuntCurrentLevel = 0, parkingCurrentLevel = 0, calligraphyCurrentLevel = 0;
  int raceCompletion = 0, stuntCompletion = 0, parkingCompletion = 0, calligraphyCompletion = 0;
  int chapUnlockCounter = 0;

  bool controlTrigger = false;    // contact cooldown: no target is taken until it clears
  bool controlCollision = false;  // a crash has been handled in this level
  bool controlUpdate = false;     // the landing or balloon-loss outcome has been decided

  // Scene references.
  platform::Ref<platform::Text> _instruction_Text;
  platform::Ref<platform::GameObject> panelInstructions;
  platform::Ref<platform::Text> landingText;
  platform::Ref<platform::AudioSource> _audioSource;  // found on the craft at start
  platform::AudioClipHandle circleSound, waterPickUp, blastSoundOfCraft;
  platform::Ref<platform::GameObject> level6SmokeEngineFault;
  std::vector<platform::Ref<platform::GameObject>> SGSshowOff;
  platform::Ref<platform::GameObject> level27Infinity, level28Star, level29A, level30Heart;
  platform::Ref<platform::GameObject> level7EndPosForSGSShow;
  platform::Ref<platform::GameObject> CheckPointPrefab;
  platform::Vector3 checkPositionForward;
  platform::Ref<platform::Image> imageFillFuel;
  platform::Ref<platform::GameObject> level10Fuel;
  platform::Ref<platform::Image> imageRacePosition, image2Pilot2, image3Pilot3;
  std::vector<platform::SpriteHandle> imagesRacingPilot, imagesFemalePilot, imageOfOponentRacer;
  platform::Ref<platform::Button> _jumpButton;
  platform::SpriteHandle _jumpHighlitedImage;

  // Crashes.
  platform::Ref<platform::GameObject> blastparticals;     // explosion template
  platform::Ref<platform::GameObject> instantiatedObject; // explosion of the last crash
  platform::Ref<platform::Rigidbody> _playerRigidBody;
  platform::Ref<platform::GameObject> mainCamera;
  platform::Ref<platform::GameObject> secondCamera;       // crash camera, left behind at a crash
  platform::Ref<platform::GameObject> cockpitCamera, OrbitCamera;
  platform::Ref<platform::GameObject> level6FinishLandingFlag;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnCollisionEnter(const platform::Collision& collision) override;

  // Delayed steps and scene-callable operations.
  void TimeOptimizationForCircles();  // ends the contact cooldown
  void TextInstructions();
  void TextInstructionsRemove();
  void TextInstructionsForFireAndRescue();
  void ResetTextInstructionsForFireAndRescue();
  void LevelSeventhSGSFinishedWait();
  void LevelFinishedTimeDelay();
  void LevelFailedTimeDelay();
  void RigidBodyConstraintControl();
  void Parachutecounter();
  void CheckAirCraftPosForLanding();
  void DropPerachuteOrJumpFromCraft();

  // The level-6 landing box around the home airfield (bounds inclusive).
  static bool InsideLandingBox(const platform::Vector3& p) {
    return p.x >= -225 && p.x <= 525 && p.z >= -432 && p.z <= 350 && p.y <= 85;
  }
  // The mini-map display is the active object of this name; hiding it is skipped when absent.
  static constexpr std::string_view kMiniMapName = "MiniMapDisplay";
  static void HideMiniMap();

 private:
  const progress::LevelRow* Row() const;
  void SetCountersForLevel();
  void HandleTrigger(platform::GameObject& other);
  void LevelBlock(platform::GameObject& other);
  void GoalCheck();

  // Targets and completion, as the level's row describes them.
  bool Applies(const progress::LevelRow& row, const progress::TargetRule& rule) const;
  bool ApplyTarget(const progress::LevelRow& row, const progress::TargetRule& rule, platform::GameObject& other);
  void TakeStep(const progress::LevelRow& row, const progress::TargetRule& rule, platform::GameObject& other);
  void Complete(const progress::LevelRow& row);
  void ApplyStars(const progress::Completion& completion);
  void RecordProgress(const progress::Completion& completion);

  // Rule pieces.
  void TakeTarget(platform::GameObject& target, const progress::TextKey& reward, const platform::AudioClipHandle& clip,
                  bool destroyParent);
  void Message(const progress::TextPair& text, float showAfter, float hideAfter);
  void WriteInstruction(const progress::TextPair& text);
  void ShowReward(const platform::Vector3& at, int style, const std::string& text);
  void PlayClip(const platform::AudioClipHandle& clip, float volume);
  void Cooldown(float seconds);
  void Finish();
  void MoveCraftTo(const platform::GameObject& pose);
  void CrashSequence();
  void DetachCrashCamera();

  void RaceFinish(const progress::LevelRow& row, const progress::TargetRule& rule, platform::GameObject& finish);
  void ParkingFinish(const progress::LevelRow& row, platform::GameObject& finish);
  void FuelCan(const progress::TargetRule& rule, platform::GameObject& can);
  void Bird(platform::GameObject& bird);
  void Level6Warnings();
  bool Level8Ring(const progress::TargetRule& rule, platform::GameObject& ring);
  void Level39Checkpoint(const progress::TargetRule& rule, platform::GameObject& checkpoint);
  void ClosingShow(const progress::Completion& completion);
  void FuelUpdate();
  void BalloonLossUpdate();

  std::string Pick(const progress::TextPair& text) const;
};

}  // namespace play
