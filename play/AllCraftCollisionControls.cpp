/*
 * Runs the player craft's side of a level, driven by the level's table row. Start loads the saved
 * progress and sets the row's counter; a trigger contact then goes through LevelBlock, where the
 * first matching rule is applied, and GoalCheck, which may complete the level with stars and saved
 * progress. Update handles losses and the landing that need no contact. The outcome is left in
 * levelFinished and levelFailed, often by a delayed Invoke. controlTrigger holds back targets
 * other than birds and parking finishes until a cooldown, while controlCollision and controlUpdate
 * are latches that Start resets.
 */
#include "play/AllCraftCollisionControls.h"

#include "flight/InputAxisScrollbar.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/store/SaveStore.h"
#include "play/AfterContactRules.h"
#include "play/LevelGoal.h"
#include "play/LevelProgress.h"
#include "play/StarRule.h"
#include "presentation/FloatingText.h"
#include "progress/StoreKeys.h"
#include "state/MissionState.h"

namespace play {

using platform::GameObject;
using progress::CooldownWhen;
using progress::Counter;
using progress::Ending;
using progress::GoalTest;
using progress::LevelRow;
using progress::ProgressKind;
using progress::TargetAction;
using progress::TargetRule;
using platform::SaveStore;
using progress::TextKey;
using progress::TextPair;
namespace keys = progress::keys;
using Missions = state::MissionState;

namespace {

// Texts of the rules that are not a target's own.
constexpr TextKey kParking{"reward_parking"};
constexpr TextKey kNone{"message_none"};
constexpr TextKey kGenius{"message_genius"};
constexpr TextKey kFullFuel{"message_full_fuel"};
constexpr TextKey kLandSafely{"label_land_safely"};
constexpr TextKey kEngineFault{"message_engine_fault"};
constexpr TextKey kSafeHeadline{"label_safe_headline"};
constexpr TextKey kSafeMessage{"message_safe_message"};
constexpr TextKey kJumpInstruction{"message_jump_instruction"};

// An unset reference is skipped, so objects that a level does not have can be left empty.
void SetActive(const platform::Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Returns null for an index outside the list. The negative test comes first because the cast to an
// unsigned size would turn -1 into a huge number.
const platform::SpriteHandle* SpriteAt(const std::vector<platform::SpriteHandle>& sprites, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return nullptr;
  return &sprites[index];
}

// An index without a sprite leaves the image showing what it had, which matters because pilotimage
// comes straight from the save.
void ShowSprite(const platform::Ref<platform::Image>& image, const std::vector<platform::SpriteHandle>& sprites,
                int index) {
  const platform::SpriteHandle* sprite = SpriteAt(sprites, index);
  if (image && sprite) image->sprite = *sprite;
}

float TimeLeft() { return Missions::TimeCountDown::_countDownTimeLeft; }

}  // namespace

// The strings are tied to member pointers by hand, so renaming a member does not rename its
// string. Values given to the saved-progress fields, the control flags and mainCamera do not last:
// Start overwrites them.
REGISTER_COMPONENT(AllCraftCollisionControls) {
  using A = AllCraftCollisionControls;
  t.Field("levelNoOpen", &A::levelNoOpen)
      .Field("pilotimage", &A::pilotimage)
      .Field("coins", &A::coins)
      .Field("chapter1LevelUnlock", &A::chapter1LevelUnlock)
      .Field("raceCurrentLevel", &A::raceCurrentLevel)
      .Field("stuntCurrentLevel", &A::stuntCurrentLevel)
      .Field("parkingCurrentLevel", &A::parkingCurrentLevel)
      .Field("calligraphyCurrentLevel", &A::calligraphyCurrentLevel)
      .Field("raceCompletion", &A::raceCompletion)
      .Field("stuntCompletion", &A::stuntCompletion)
      .Field("parkingCompletion", &A::parkingCompletion)
      .Field("calligraphyCompletion", &A::calligraphyCompletion)
      .Field("chapUnlockCounter", &A::chapUnlockCounter)
      .Field("controlTrigger", &A::controlTrigger)
      .Field("controlCollision", &A::controlCollision)
      .Field("controlUpdate", &A::controlUpdate)
      .Field("_instruction_Text", &A::_instruction_Text)
      .Field("panelInstructions", &A::panelInstructions)
      .Field("landingText", &A::landingText)
      .Field("_audioSource", &A::_audioSource)
      .Field("circleSound", &A::circleSound)
      .Field("waterPickUp", &A::waterPickUp)
      .Field("blastSoundOfCraft", &A::blastSoundOfCraft)
      .Field("level6SmokeEngineFault", &A::level6SmokeEngineFault)
      .Field("SGSshowOff", &A::SGSshowOff)
      .Field("level27Infinity", &A::level27Infinity)
      .Field("level28Star", &A::level28Star)
      .Field("level29A", &A::level29A)
      .Field("level30Heart", &A::level30Heart)
      .Field("level7EndPosForSGSShow", &A::level7EndPosForSGSShow)
      .Field("CheckPointPrefab", &A::CheckPointPrefab)
      .Field("checkPositionForward", &A::checkPositionForward)
      .Field("imageFillFuel", &A::imageFillFuel)
      .Field("level10Fuel", &A::level10Fuel)
      .Field("imageRacePosition", &A::imageRacePosition)
      .Field("image2Pilot2", &A::image2Pilot2)
      .Field("image3Pilot3", &A::image3Pilot3)
      .Field("imagesRacingPilot", &A::imagesRacingPilot)
      .Field("imagesFemalePilot", &A::imagesFemalePilot)
      .Field("imageOfOponentRacer", &A::imageOfOponentRacer)
      .Field("_jumpButton", &A::_jumpButton)
      .Field("_jumpHighlitedImage", &A::_jumpHighlitedImage)
      .Field("blastparticals", &A::blastparticals)
      .Field("instantiatedObject", &A::instantiatedObject)
      .Field("_playerRigidBody", &A::_playerRigidBody)
      .Field("mainCamera", &A::mainCamera)
      .Field("secondCamera", &A::secondCamera)
      .Field("cockpitCamera", &A::cockpitCamera)
      .Field("OrbitCamera", &A::OrbitCamera)
      .Field("level6FinishLandingFlag", &A::level6FinishLandingFlag)
      .Method("TimeOptimizationForCircles", &A::TimeOptimizationForCircles)
      .Method("TextInstructions", &A::TextInstructions)
      .Method("TextInstructionsRemove", &A::TextInstructionsRemove)
      .Method("TextInstructionsForFireAndRescue", &A::TextInstructionsForFireAndRescue)
      .Method("ResetTextInstructionsForFireAndRescue", &A::ResetTextInstructionsForFireAndRescue)
      .Method("LevelSeventhSGSFinishedWait", &A::LevelSeventhSGSFinishedWait)
      .Method("LevelFinishedTimeDelay", &A::LevelFinishedTimeDelay)
      .Method("LevelFailedTimeDelay", &A::LevelFailedTimeDelay)
      .Method("RigidBodyConstraintControl", &A::RigidBodyConstraintControl)
      .Method("Parachutecounter", &A::Parachutecounter)
      .Method("CheckAirCraftPosForLanding", &A::CheckAirCraftPosForLanding)
      .Method("DropPerachuteOrJumpFromCraft", &A::DropPerachuteOrJumpFromCraft);
}

// ---------------------------------------------------------------------------------------------
// Start and per-frame work

void AllCraftCollisionControls::Start() {
  misswaterinfoFireThrow = false;
  SetActive(secondCamera, false);
  // The allowance of losses: BalloonLossUpdate fails the level when this reaches 0, so the tenth
  // loss is the fatal one.
  _parachuteWasted = 10;
  _parachuteCounter = 0;
  levelFailed = false;
  levelFinished = false;
  // This cause is static state outside the component, so it has to be cleared here or a new run
  // would begin with the cause of the last one.
  state::LevelState::failureCause = state::FailureCause::None;
  controlUpdate = false;
  infoAboutLevel7SGS = false;
  controlTrigger = false;
  controlCollision = false;
  infoCrashOfCraft = false;

  const SaveStore& store = SaveStore::Get();
  pilotimage = store.GetInt(keys::pilotimage);
  // The last key is included, so starL must have room for index starlLast. ApplyStars later passes
  // these loaded values on as the level's earlier stars.
  for (int n = keys::starlFirst; n <= keys::starlLast; ++n) starL[n] = store.GetInt(SaveStore::Key(keys::starl, n));
  levelNoOpen = store.GetInt(keys::LevelNoOpen);
  coins = store.GetInt(keys::Coins);
  chapter1LevelUnlock = store.GetInt(keys::chap1LevelsLockImages);
  raceCurrentLevel = store.GetInt(keys::racelevels);
  stuntCurrentLevel = store.GetInt(keys::stuntlevels);
  parkingCurrentLevel = store.GetInt(keys::parkinglevels);
  calligraphyCurrentLevel = store.GetInt(keys::calligraphylevels);
  raceCompletion = store.GetInt(keys::racecompletion);
  stuntCompletion = store.GetInt(keys::stuntcompletion);
  parkingCompletion = store.GetInt(keys::parkingcompletion);
  calligraphyCompletion = store.GetInt(keys::calligraphycompletion);
  chapUnlockCounter = store.GetInt(keys::chapUnlockcounter);
  mainCamera = GameObject::FindWithTag("MainCamera");

  // Must come after levelNoOpen is loaded, because Row() looks the level up by that number.
  SetCountersForLevel();
  if (const LevelRow* row = Row(); row && row->showsFuelCan) SetActive(level10Fuel, true);
  if (!_audioSource) _audioSource = GetComponent<platform::AudioSource>();
  if (!_playerRigidBody) _playerRigidBody = GetComponent<platform::Rigidbody>();
}

void AllCraftCollisionControls::SetCountersForLevel() {
  // The other counters keep their last value.
  const LevelRow* row = Row();
  // Puts the level's counter at its starting value, so steps from an earlier run do not count
  // towards this goal.
  if (row && row->counter != Counter::None) LevelGoal::CounterOf(row->counter) = row->counterStart;
}

// Looked up afresh on each call from levelNoOpen. The result can be null for a number without a
// row, so callers test it before use.
const LevelRow* AllCraftCollisionControls::Row() const { return progress::LevelTable::Row(levelNoOpen); }

void AllCraftCollisionControls::Update() {
  // The flag is taken down in the same frame, so one raising of it schedules the follow-up message
  // once and not on each frame.
  if (misswaterinfoFireThrow) {
    TextInstructionsForFireAndRescue();
    misswaterinfoFireThrow = false;
  }
  const LevelRow* row = Row();
  // Without a row there are no level rules to run, but a wasted parachute is still counted.
  if (!row) {
    Parachutecounter();
    return;
  }
  // Once a checkpoint has been spawned, the place for the next one is drawn anew each frame: x
  // from -2000 to 1999, z from -1500 to 1499, at height 290. Until then checkPositionForward keeps
  // its configured value, so the first spawned checkpoint appears there.
  if (row->checkpointChain && InstantiatedObjChckPnt) {
    checkPositionForward = {static_cast<float>(platform::Random::IntInclusive(-2000, 1999)), 290.0f,
                            static_cast<float>(platform::Random::IntInclusive(-1500, 1499))};
  }
  // Runs before BalloonLossUpdate so that a loss reported since the last frame can fail the level
  // in this one.
  Parachutecounter();
  if (row->balloonLoss) BalloonLossUpdate();
  if (row->fuelBurns) FuelUpdate();
  if (row->emergencyLanding) CheckAirCraftPosForLanding();
}

void AllCraftCollisionControls::Parachutecounter() {
  // The report is a flag and not a number, so each raising takes one off the allowance and is then
  // cleared.
  if (!Missions::DestroySelf::parachuteWasted) return;
  _parachuteWasted -= 1;
  Missions::DestroySelf::parachuteWasted = false;
}

void AllCraftCollisionControls::BalloonLossUpdate() {
  // controlUpdate is the latch shared with the emergency landing: whichever happens first in a run
  // shuts out the other, and the failure is noted once.
  if (_parachuteWasted > 0 || controlUpdate) return;
  state::LevelState::NoteFailure(state::FailureCause::LostItems);
  if (!levelFinished) levelFailed = true;
  controlUpdate = true;
}

void AllCraftCollisionControls::FuelUpdate() {
  // Fuel burns only while the throttle flag is up. The gauge image itself holds the amount, so a
  // level without that image has no fuel rule.
  if (!flight::InputAxisScrollbar::infoAboutTrottleValueForallLevel || !imageFillFuel) return;
  // The gauge runs from 1 to 0 and loses 0.01 a second, whatever the frame rate; a full tank lasts
  // 100 seconds of throttle.
  imageFillFuel->fillAmount = platform::Mathf::Clamp01(imageFillFuel->fillAmount - 0.01f * platform::Time::deltaTime());
  if (imageFillFuel->fillAmount <= 0 && !levelFinished) {
    state::LevelState::NoteFailure(state::FailureCause::Fuel);
    levelFailed = true;
  }
}

void AllCraftCollisionControls::CheckAirCraftPosForLanding() {
  const LevelRow* row = Row();
  // Called on each frame, so nothing happens until the counter goal is met, and nothing more once
  // controlUpdate is set. The craft must then be inside the landing box with the level not yet
  // failed.
  if (!row || !row->emergencyLanding || !LevelGoal::CounterReached(row->goal) || controlUpdate) return;
  if (!InsideLandingBox(transform().position()) || levelFailed) return;
  if (landingText) landingText->text = Pick(kSafeHeadline);
  WriteInstruction(kSafeMessage);
  // The text is already written; the panel opens at 0.3 seconds and closes at 7, while the level
  // counts as finished at 4.
  Invoke(&AllCraftCollisionControls::TextInstructions, 0.3f);
  Invoke(&AllCraftCollisionControls::TextInstructionsRemove, 7.0f);
  if (!levelFailed) Invoke(&AllCraftCollisionControls::LevelFinishedTimeDelay, 4.0f);
  ApplyStars(row->completion);
  if (level6FinishLandingFlag) platform::Destroy(level6FinishLandingFlag.get());
  HideMiniMap();
  RecordProgress(row->completion);
  // Without this latch the stars, the progress and the three timers would be set off again on each
  // frame the craft stays in the box.
  controlUpdate = true;
}

// ---------------------------------------------------------------------------------------------
// Contacts

void AllCraftCollisionControls::OnTriggerEnter(platform::Collider& other) {
  // The rules run to their end first, so the followers called below read counters that already
  // include this contact.
  HandleTrigger(other.gameObject());
  // Then what must see the contact with the rules applied (the payments), in component order.
  for (const auto& component : gameObject().components()) {
    if (auto* follower = platform::ComponentCast<AfterContactRules>(component.get())) follower->OnContactRulesApplied(other);
  }
}

void AllCraftCollisionControls::HandleTrigger(GameObject& other) {
  // An opponent touching the craft crashes it; the tag must be exactly "racer".
  if (other.CompareTag("racer") && !controlCollision) {
    PlayClip(blastSoundOfCraft, 1.5f);
    CrashSequence();
    // The level is marked failed 3 seconds after the crash, leaving time for the blast and the
    // second camera. A craft that has already finished still crashes but does not fail.
    if (!levelFinished) Invoke(&AllCraftCollisionControls::LevelFailedTimeDelay, 3.0f);
  }
  // A racer contact also goes on to the level rules. LevelBlock comes before GoalCheck so that the
  // step made by this very contact can meet the goal.
  LevelBlock(other);
  GoalCheck();
}

void AllCraftCollisionControls::OnCollisionEnter(const platform::Collision& collision) {
  if (!collision.gameObject) return;
  const GameObject& other = *collision.gameObject;
  // These tags match as substrings, so a longer tag that contains "environment" counts too, unlike
  // the exact match used for racers.
  const bool hard = other.TagContains("environment") || other.TagContains("enemy") || other.TagContains("lb_groundTarget");
  if (!hard || controlCollision || levelFinished) return;
  // A craft stopped without a crash has no pilot to lose: the pilot has jumped (level 8) or the
  // level is lost already. Its crash fails nothing and leaves the cameras on the parachutist.
  if (infoCrashOfCraft) return;
  platform::Device::Vibrate();
  // Timeline of a crash: the blast now, the craft frozen and the sound muted at 2 seconds,
  // levelFailed at 3.
  Invoke(&AllCraftCollisionControls::LevelFailedTimeDelay, 3.0f);
  PlayClip(blastSoundOfCraft, 2.0f);
  CrashSequence();
}

void AllCraftCollisionControls::LevelBlock(GameObject& other) {
  const LevelRow* row = Row();
  if (!row) return;
  bool taken = false;
  // The first target whose tag matches and whose condition holds is the one handled.
  for (const TargetRule& rule : row->targets) {
    // Order in the table matters: when two rules match the same tag, the earlier one wins if its
    // condition holds, and otherwise the later one gets its chance.
    if (!other.TagContains(rule.tag) || !Applies(*row, rule)) continue;
    taken = ApplyTarget(*row, rule, other);
    break;
  }
  // Runs on each trigger contact of such a level, even one that no rule handled, because the
  // warnings depend only on the counter.
  if (row->emergencyLanding) Level6Warnings();
  // Decides when controlTrigger is released. Always schedules it even if the contact did nothing,
  // WhenBusy if targets are held back at this moment, AfterTake only if ApplyTarget returned true,
  // and Never leaves it alone here.
  switch (row->cooldown.when) {
    case CooldownWhen::Always: Cooldown(row->cooldown.seconds); break;
    case CooldownWhen::WhenBusy: if (controlTrigger) Cooldown(row->cooldown.seconds); break;
    case CooldownWhen::AfterTake: if (taken) Cooldown(row->cooldown.seconds); break;
    case CooldownWhen::Never: break;
  }
}

// Says whether a matching rule may act now. Ordinary targets wait for controlTrigger to be
// released, which keeps one ring with several colliders from counting twice. A parking finish asks
// for the counter goal instead, and a bird acts even during a cooldown.
bool AllCraftCollisionControls::Applies(const LevelRow& row, const TargetRule& rule) const {
  const bool free = !controlTrigger;
  switch (rule.action) {
    case TargetAction::RaceFinishLine: return free && !Missions::EnemyCraftRacing::finishtrue;
    case TargetAction::RaceFinish: return free && !Missions::WayPointMovmentAI::finishtrue;
    case TargetAction::ParkingFinish: return LevelGoal::CounterReached(row.goal);
    case TargetAction::Bird: return true;
    default: return free;
  }
}

// The result tells LevelBlock whether something was taken, which matters only to rows with the
// AfterTake cooldown. RaceFinish returns false but schedules its own release.
bool AllCraftCollisionControls::ApplyTarget(const LevelRow& row, const TargetRule& rule, GameObject& other) {
  switch (rule.action) {
    case TargetAction::Take: TakeStep(row, rule, other); return true;
    case TargetAction::RaceFinishLine:
      TakeTarget(other, rule.reward, circleSound, false);
      HideMiniMap();
      // Applies tests this same flag, so the finish line is not handled again while it stays set,
      // even after controlTrigger is released.
      Missions::EnemyCraftRacing::finishtrue = true;
      Complete(row);
      return true;
    case TargetAction::RaceFinish: RaceFinish(row, rule, other); return false;
    case TargetAction::ParkingFinish: ParkingFinish(row, other); return false;
    case TargetAction::HeightRing: return Level8Ring(rule, other);
    case TargetAction::Checkpoint: Level39Checkpoint(rule, other); return true;
    case TargetAction::Coin:
      TakeStep(row, rule, other);
      // The coin is handed to the goal test here, while GoalCheck passes null and acts only for
      // rows tested on every contact.
      if (LevelGoal::Reached(row, &other)) Complete(row);
      return true;
    case TargetAction::FuelCan: FuelCan(rule, other); return true;
    case TargetAction::Bird: Bird(other); return false;
  }
  return false;
}

void AllCraftCollisionControls::TakeStep(const LevelRow& row, const TargetRule& rule, GameObject& other) {
  TakeTarget(other, rule.reward, rule.waterClip ? waterPickUp : circleSound, rule.destroyParent);
  // A reference to the shared counter, so the step below is seen by the goal tests and by the
  // followers called after the rules.
  int& counter = LevelGoal::CounterOf(row.counter);
  counter += rule.step;
  // Read after the step, so the target that meets the goal already hides the map and brings up the
  // done note.
  const bool goal = LevelGoal::CounterReached(row.goal);
  if (rule.hideMiniMapAtGoal && goal) HideMiniMap();
  if (!rule.note.empty()) WriteInstruction(rule.note);
  // Both notes go to the same text, so at the goal the done note replaces the one just written.
  if (!rule.doneNote.empty() && goal) WriteInstruction(rule.doneNote);
  for (const progress::CounterMessage& message : rule.messages) {
    // The match is exact: from 3 a step of 1 shows the message set for 4, but a step of 2 goes to
    // 5 and passes it by.
    if (!message.empty() && counter == message.at) Message(message.text, message.showAfter, message.hideAfter);
  }
}

void AllCraftCollisionControls::GoalCheck() {
  const LevelRow* row = Row();
  // Other goal tests are left to the actions that meet them, such as the coin or the parking
  // finish. Here the contact need not have been a target at all.
  if (row && row->goal.test == GoalTest::EveryContact && LevelGoal::Reached(*row, nullptr)) Complete(*row);
}

void AllCraftCollisionControls::Complete(const LevelRow& row) {
  const progress::Completion& c = row.completion;
  switch (c.ending) {
    case Ending::Finish:
      ApplyStars(c);
      // With progressOnlyWhenFinished a failed craft saves no progress; otherwise progress is
      // recorded even if Finish left levelFinished unset. The stars are applied before the test in
      // both cases.
      if (c.progressOnlyWhenFinished) {
        if (levelFailed) return;
        Finish();
        RecordProgress(c);
      } else {
        Finish();
        RecordProgress(c);
      }
      break;
    case Ending::FinishAfter2s:
    case Ending::FinishAfter4s:
      // Progress and stars are recorded at once; only the finished mark waits 2 or 4 seconds, so
      // leaving the level in between does not lose them.
      RecordProgress(c);
      ApplyStars(c);
      if (!levelFailed) Invoke(&AllCraftCollisionControls::LevelFinishedTimeDelay, c.ending == Ending::FinishAfter2s ? 2.0f : 4.0f);
      break;
    case Ending::ClosingShow: ClosingShow(c); break;
  }
}

void AllCraftCollisionControls::ApplyStars(const progress::Completion& c) {
  // Rows without stars stop here, and the range test protects starL: valid levels run from 1 to
  // size - 1, so index 0 is not used.
  if (c.stars == progress::StarSet::None || c.starLevel < 1 || c.starLevel >= static_cast<int>(starL.size())) return;
  // The countdown is read at the moment of this call, so delaying it changes the time on which the
  // stars are judged.
  StarRule::ApplyToLevel(c.starLevel, starL[c.starLevel], TimeLeft(), c.stars == progress::StarSet::B ? StarRule::B : StarRule::A);
}

// Passes on the saved values loaded in Start. The three categories each have their own level and
// completion numbers but share chapUnlockCounter.
void AllCraftCollisionControls::RecordProgress(const progress::Completion& c) {
  switch (c.progress) {
    case ProgressKind::Story: LevelProgress::Story(chapter1LevelUnlock, c.k); break;
    case ProgressKind::Stunt:
      LevelProgress::CategoryLevel(LevelProgress::stunt, stuntCurrentLevel, stuntCompletion, chapUnlockCounter, c.k);
      break;
    case ProgressKind::Parking:
      LevelProgress::CategoryLevel(LevelProgress::parking, parkingCurrentLevel, parkingCompletion, chapUnlockCounter, c.k);
      break;
    case ProgressKind::Calligraphy:
      LevelProgress::CategoryLevel(LevelProgress::calligraphy, calligraphyCurrentLevel, calligraphyCompletion,
                                   chapUnlockCounter, c.k);
      break;
    case ProgressKind::Race:     // written by the race finish itself
    case ProgressKind::Destroy:  // by the missile (MissileMove) and the forward sensor
    case ProgressKind::Rescue:   // by the water load (WaterMoveTowardsFire)
    case ProgressKind::None: break;
  }
}

// ---------------------------------------------------------------------------------------------
// Level rules

void AllCraftCollisionControls::Level6Warnings() {
  // At a count of 1 or 2 the praise is on the panel from second 1 to second 5. At 0 the engine
  // fault takes over, from 0.5 to 30 seconds, with the landing text and the smoke.
  if (_stuntConter == 1 || _stuntConter == 2 || _stuntConter < 0) Message(kGenius, 1, 5);
  if (_stuntConter <= 0) {
    if (landingText) landingText->text = Pick(kLandSafely);
    Message(kEngineFault, 0.5f, 30);
    SetActive(level6SmokeEngineFault, true);
  }
}

bool AllCraftCollisionControls::Level8Ring(const TargetRule& rule, GameObject& ring) {
  const float height = transform().position().y;
  // A ring is removed through its parent so that its other pieces go too; one without a parent
  // stands for itself.
  GameObject* parent = ring.transform().parent() ? &ring.transform().parent()->gameObject() : &ring;
  // Only rings flown at height 700 or more count. Returning true lets an AfterTake cooldown
  // release controlTrigger, which is set here to keep the next ring waiting.
  if (height >= 700) {
    SetActive(level6SmokeEngineFault, true);
    ShowReward(ring.transform().position(), 0, Pick(rule.reward));
    PlayClip(blastSoundOfCraft, 0.9f);
    controlTrigger = true;
    _circleCounter += rule.step;
    platform::Destroy(parent);
    // The count of 1 starts the jump: the instruction is written at 1 second, the panel opens at 2
    // and closes at 14, and the jump button is highlighted. Other counts use the messages of the
    // rule.
    if (_circleCounter == 1) {
      Invoke(&AllCraftCollisionControls::DropPerachuteOrJumpFromCraft, 1.0f);
      Invoke(&AllCraftCollisionControls::TextInstructions, 2.0f);
      Invoke(&AllCraftCollisionControls::TextInstructionsRemove, 14.0f);
      if (_jumpButton) {
        if (auto* image = _jumpButton->gameObject().GetComponent<platform::Image>()) image->sprite = _jumpHighlitedImage;
      }
    } else {
      for (const progress::CounterMessage& message : rule.messages) {
        if (!message.empty() && _circleCounter == message.at) Message(message.text, message.showAfter, message.hideAfter);
      }
    }
    return true;
  }
  if (height <= 699) {
    // Flying a ring too low gives the mission away.
    SetActive(level6SmokeEngineFault, true);
    PlayClip(blastSoundOfCraft, 0.9f);
    // A level already finished is not taken back, and its ring stays in place.
    if (!levelFinished) {
      state::LevelState::NoteFailure(state::FailureCause::Crash);
      platform::Destroy(parent);
      Invoke(&AllCraftCollisionControls::LevelFailedTimeDelay, 1.0f);
      // Marks the craft as lost without a crash, so that when it later hits the ground
      // OnCollisionEnter returns early and the 1 second failure stands alone.
      infoCrashOfCraft = true;
    }
  }
  return false;
}

void AllCraftCollisionControls::FuelCan(const TargetRule& rule, GameObject& can) {
  Message(kFullFuel, 1, 5);
  ShowReward(can.transform().position(), 0, Pick(rule.reward));
  // Fills the gauge to 1 whatever was left, which FuelUpdate burns down over 100 seconds of
  // throttle. No counter is stepped.
  if (imageFillFuel) imageFillFuel->fillAmount = 1;
  platform::Destroy(&can);
  PlayClip(circleSound, 0.9f);
  controlTrigger = true;
}

void AllCraftCollisionControls::Bird(GameObject& bird) {
  // The craft is stopped at once, without explosion and without a once-guard.
  Invoke(&AllCraftCollisionControls::RigidBodyConstraintControl, 2.0f);
  platform::Destroy(&bird);
  state::LevelState::NoteFailure(state::FailureCause::Crash);
  DetachCrashCamera();
  SetActive(mainCamera, false);
  // This flag, not controlCollision, is what keeps a later ground hit in OnCollisionEnter from
  // starting a full crash.
  infoCrashOfCraft = true;
  // Set immediately, where a crash waits 3 seconds.
  if (!levelFinished) levelFailed = true;
}

void AllCraftCollisionControls::RaceFinish(const LevelRow& row, const TargetRule& rule, GameObject& finish) {
  Missions::EnemyCraftRacing::finishtrue = true;
  ShowReward(finish.transform().position(), 0, Pick(rule.reward));
  const int gender = SaveStore::Get().GetInt(keys::_malefemale);
  // The saved choice picks the list and pilotimage picks the picture in it. Any value other than 0
  // or 1 leaves the image unchanged.
  if (gender == 0) ShowSprite(imageRacePosition, imagesRacingPilot, pilotimage);
  if (gender == 1) ShowSprite(imageRacePosition, imagesFemalePilot, pilotimage);
  HideMiniMap();
  ShowSprite(image2Pilot2, imageOfOponentRacer, platform::Random::IntInclusive(0, 1));
  // The ranges 0 to 1 and 3 to 5 do not overlap, so the two opponents are not given the same
  // entry.
  ShowSprite(image3Pilot3, imageOfOponentRacer, platform::Random::IntInclusive(3, 5));
  controlTrigger = true;
  Cooldown(1.0f);

  const int k = row.completion.k;
  SaveStore& store = SaveStore::Get();
  // The saved level only moves up: with 5 saved, replaying a race with k = 3 writes neither this
  // key nor the completion. The comparisons use the values loaded in Start, not the store.
  if (raceCurrentLevel <= k) store.SetInt(keys::racelevels, k);
  if (raceCompletion <= k) {
    ApplyStars(row.completion);
    store.SetInt(keys::racecompletion, k);
    // The bound limits the chapter counter: this step cannot take it beyond k + kRaceBoundOffset +
    // 1, however often the race is run.
    if (chapUnlockCounter <= k + LevelProgress::kRaceBoundOffset) store.SetInt(keys::chapUnlockcounter, chapUnlockCounter + 1);
  }
  // Last, and refused if the level has failed; the race progress above is saved either way.
  Finish();
}

void AllCraftCollisionControls::ParkingFinish(const LevelRow& row, GameObject& finish) {
  // Two rewards are shown in different styles, one at the finish and one at the craft, so that
  // they do not cover each other.
  ShowReward(finish.transform().position(), 5, Pick(progress::PlayerTexts::Get("reward_parking_coins")));
  ShowReward(transform().position(), 6, Pick(kParking));
  // Where the rescues alone finish the level, its progress and stars are already recorded.
  const bool finishedHere = row.goal.test == GoalTest::OnAction;
  if (finishedHere) {
    RecordProgress(row.completion);
    ApplyStars(row.completion);
  }
  HideMiniMap();
  // Removing the finish keeps the craft from touching it again during the 4 seconds before the
  // level counts as finished.
  platform::Destroy(&finish);
  if (!levelFailed) Invoke(&AllCraftCollisionControls::LevelFinishedTimeDelay, 4.0f);
}

void AllCraftCollisionControls::Level39Checkpoint(const TargetRule& rule, GameObject& checkpoint) {
  ShowReward(checkpoint.transform().position(), 0, Pick(rule.reward));
  if (CheckPointPrefab) {
    // Uses the place drawn by the last Update. Holding the new object also switches on that
    // drawing, so later checkpoints land at random places.
    InstantiatedObjChckPnt =
        platform::Instantiate(*CheckPointPrefab, checkPositionForward, CheckPointPrefab->transform().rotation());
    if (InstantiatedObjChckPnt) InstantiatedObjChckPnt->SetActive(true);
  }
  PlayClip(circleSound, 0.9f);
  platform::Destroy(&checkpoint);
  controlTrigger = true;
}

void AllCraftCollisionControls::ClosingShow(const progress::Completion& c) {
  infoAboutLevel7SGS = true;
  RecordProgress(c);
  if (c.figure >= 0) {
    // The row's figure is an index into this list, so its order is part of the table's meaning: 0
    // is level27Infinity and 3 is level30Heart. A negative figure shows all the SGSshowOff objects
    // instead.
    const platform::Ref<GameObject>* figures[] = {&level27Infinity, &level28Star, &level29A, &level30Heart};
    if (c.figure < 4) SetActive(*figures[c.figure], true);
  } else {
    for (const auto& object : SGSshowOff) SetActive(object, true);
  }
  // Stars are given either here or when the show ends, not both; LevelSeventhSGSFinishedWait tests
  // the same flag the other way round.
  if (!c.starsAtShowEnd) ApplyStars(c);
  if (level7EndPosForSGSShow) MoveCraftTo(*level7EndPosForSGSShow);
  // The show lasts 17 seconds before the level is finished, but its progress is already recorded,
  // so leaving early keeps it.
  Invoke(&AllCraftCollisionControls::LevelSeventhSGSFinishedWait, 17.0f);
}

// ---------------------------------------------------------------------------------------------
// Rule pieces

void AllCraftCollisionControls::TakeTarget(GameObject& target, const progress::TextKey& reward, const platform::AudioClipHandle& clip,
                                           bool destroyParent) {
  // The reward needs the target's position, so it is shown before the target is destroyed.
  if (!reward.empty()) ShowReward(target.transform().position(), 0, Pick(reward));
  PlayClip(clip, 0.9f);
  // Holds back further ordinary targets until TimeOptimizationForCircles runs; this method does
  // not schedule that itself, which is left to the row's cooldown.
  controlTrigger = true;
  GameObject* removed = &target;
  // Falls back to the target itself when there is no parent, so something is removed in either
  // case.
  if (destroyParent && target.transform().parent()) removed = &target.transform().parent()->gameObject();
  platform::Destroy(removed);
}

// The text changes at once, even if the panel still shows an earlier message; only opening and
// closing are delayed. Both times count from now, so hideAfter must be larger than showAfter: 1
// and 5 show it for 4 seconds.
void AllCraftCollisionControls::Message(const TextPair& text, float showAfter, float hideAfter) {
  WriteInstruction(text);
  Invoke(&AllCraftCollisionControls::TextInstructions, showAfter);
  Invoke(&AllCraftCollisionControls::TextInstructionsRemove, hideAfter);
}

void AllCraftCollisionControls::WriteInstruction(const TextPair& text) {
  if (_instruction_Text) _instruction_Text->text = Pick(text);
}

void AllCraftCollisionControls::ShowReward(const platform::Vector3& at, int style, const std::string& text) {
  // A scene without a floating text simply shows no reward; the take itself goes on.
  if (presentation::FloatingText* floating = presentation::FloatingText::instance) {
    floating->InitializeScriptableText(style, at, text);
  }
}

void AllCraftCollisionControls::PlayClip(const platform::AudioClipHandle& clip, float volume) {
  if (_audioSource && clip) _audioSource->PlayOneShot(clip, volume);
}

void AllCraftCollisionControls::Cooldown(float seconds) {
  Invoke(&AllCraftCollisionControls::TimeOptimizationForCircles, seconds);
}

void AllCraftCollisionControls::Finish() {
  // A failure wins: once levelFailed is set, the level cannot be finished through here.
  if (!levelFailed) levelFinished = true;
}

void AllCraftCollisionControls::MoveCraftTo(const GameObject& pose) {
  transform().SetPositionAndRotation(pose.transform().position(), pose.transform().rotation());
}

// Callers test controlCollision first, since this method does not. It notes the cause and stages
// the crash but leaves levelFailed to them, as a finished level must not fail.
void AllCraftCollisionControls::CrashSequence() {
  state::LevelState::NoteFailure(state::FailureCause::Crash);
  if (blastparticals) {
    // Kept in a member so that RigidBodyConstraintControl can remove the blast 2 seconds later.
    instantiatedObject = platform::Instantiate(*blastparticals, transform().position(), transform().rotation());
    if (instantiatedObject) instantiatedObject->SetActive(true);
  }
  infoCrashOfCraft = true;
  Invoke(&AllCraftCollisionControls::RigidBodyConstraintControl, 2.0f);
  DetachCrashCamera();
  SetActive(mainCamera, false);
  SetActive(cockpitCamera, false);
  SetActive(OrbitCamera, false);
  // Stays set until Start, so a craft crashes at most once in a run, whether into a racer or the
  // ground.
  controlCollision = true;
}

void AllCraftCollisionControls::DetachCrashCamera() {
  if (!secondCamera) return;
  // Left behind where it is, so it watches the wreck instead of flying on with the craft.
  secondCamera->transform().SetParent(nullptr, true);
  // Start switched this camera off, so it has to be turned on here before the callers switch off
  // the main one.
  secondCamera->SetActive(true);
}

void AllCraftCollisionControls::HideMiniMap() {
  if (GameObject* miniMap = GameObject::Find(kMiniMapName)) miniMap->SetActive(false);
}

// The language is read from the save on each call, so a change applies to the next text written.
std::string AllCraftCollisionControls::Pick(const TextPair& text) const {
  return std::string(text.Pick(SaveStore::Get().GetString(keys::lang)));
}

// ---------------------------------------------------------------------------------------------
// Delayed steps

void AllCraftCollisionControls::TimeOptimizationForCircles() { controlTrigger = false; }

void AllCraftCollisionControls::TextInstructions() { SetActive(panelInstructions, true); }

void AllCraftCollisionControls::TextInstructionsRemove() { SetActive(panelInstructions, false); }

void AllCraftCollisionControls::TextInstructionsForFireAndRescue() {
  const LevelRow* row = Row();
  // Leaves 7 seconds before the panel opens and closes it at 15; a row without a follow-up message
  // changes nothing.
  if (row && !row->followUpMessage.empty()) Message(row->followUpMessage, 7, 15);
}

void AllCraftCollisionControls::ResetTextInstructionsForFireAndRescue() { misswaterinfoFireThrow = false; }

void AllCraftCollisionControls::LevelSeventhSGSFinishedWait() {
  // The row is looked up again because 17 seconds have passed since ClosingShow, and the stars are
  // judged on the time left now.
  if (const LevelRow* row = Row(); row && row->completion.starsAtShowEnd) ApplyStars(row->completion);
  Finish();
}

// Does not look at levelFailed, so callers must test it before scheduling this, as Complete,
// ParkingFinish and the landing do.
void AllCraftCollisionControls::LevelFinishedTimeDelay() { levelFinished = true; }

void AllCraftCollisionControls::LevelFailedTimeDelay() { levelFailed = true; }

void AllCraftCollisionControls::RigidBodyConstraintControl() {
  if (_playerRigidBody) _playerRigidBody->SetConstraints(platform::RigidbodyConstraints::FreezeAll);
  // The listener volume is global, so this mutes all sound, not just the craft, until other code
  // raises it again.
  platform::AudioListener::volume = 0;
  // After a bird strike there may be no blast object, hence the test.
  if (instantiatedObject) platform::Destroy(instantiatedObject.get());
}

// Only writes the text; Level8Ring schedules the panel to open a second later.
void AllCraftCollisionControls::DropPerachuteOrJumpFromCraft() { WriteInstruction(kJumpInstruction); }

}  // namespace play
