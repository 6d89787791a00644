#include "play/AllCraftCollisionControls.h"

#include "flight/InputAxisScrollbar.h"
#include "missions/DestroySelf.h"
#include "missions/EnemyCraftRacing.h"
#include "missions/TimeCountDown.h"
#include "missions/WayPointMovmentAI.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/store/SaveStore.h"
#include "play/LevelProgress.h"
#include "play/StarRule.h"
#include "presentation/FloatingText.h"
#include "progress/StoreKeys.h"

namespace play {

using platform::GameObject;
using platform::SaveStore;
using progress::TextPair;
namespace keys = progress::keys;

namespace {

// Reward texts.
constexpr TextPair kCheckPoint{"Check Point \n 50 $", "检查点 \n 50 $"};
constexpr TextPair kStunt70{"Stunt \n 70 $", "特技 \n 70 $"};
constexpr TextPair kFinish50{"Finish \n 50 $", "完成 \n 50 $"};
constexpr TextPair kWater30{"Water \n 30$", "浇水 \n 30$"};
constexpr TextPair kStunt200{"Stunt \n 200 $", "特技 \n 200 $"};
constexpr TextPair kWellDone100{"Well Done \n 100 $", "做得好 \n 100 $"};
constexpr TextPair kKeepItUp{" Keep it Up \n 200 $", " 坚持下去 \n 200 $"};
constexpr TextPair kBalloon{"Balloon \n 150 $", " 气球 \n 150 $"};
constexpr TextPair kCoin{"Coin \n 75$", "金币 \n 75$"};
constexpr TextPair kFinish105{"Finish \n 105$", "完成 \n 105$"};
constexpr TextPair kWater75{"Water \n 75$", "浇水 \n 75$"};
constexpr TextPair kStunt100{"Stunt \n 100$", "特技 \n 100$"};
constexpr TextPair kRescued{"Rescued \n 115$", "营救 \n 115$"};
constexpr TextPair kStar{"Star \n 75$", "星章 \n 75$"};
constexpr TextPair kCheckpoint39{"Checkpoint \n 75$", "检查站 \n 75$"};
constexpr TextPair kFuel{"Fuel \n 100$", "燃料 \n 100$"};
constexpr TextPair kParking{"Parking", "停机场"};
constexpr TextPair kNone{"", ""};

// Instruction messages.
constexpr TextPair kNextStunt{"Well done, perform next stunt now..", "干得好，现在表演下一个特技。。"};
constexpr TextPair kMoreWater{"Well done, fill some more water for rescue..", "干得好，再加点水救人。。"};
constexpr TextPair kGenius{"Well done, You are a genius!.", "干得好，你是个天才！。"};
constexpr TextPair kAboutToAchieve{"Well done, You are about to achieve your goal!.", "干得好，你就要实现你的目标了！。"};
constexpr TextPair kAboutToAchieveShort{"Well done, You are about to achieve your goal!.", "干得好，你就要实现你的目标了！"};
constexpr TextPair kCollect3More{"Well done, just collect 3 more!.", "干得好，再收集3个！."};
constexpr TextPair kOneMore{"Well done, Just collect one more!.", "干得好，再收集一个！"};
constexpr TextPair kJust3More{"Well done, Just 3 more!.", "干得好，再加3个！"};
constexpr TextPair kSecretInfo{"Well done! for getting all the secret informations..", "做得好！为了得到所有的秘密信息。。"};
constexpr TextPair kLocateFire{"Well done, follow arrow to locate fire!.", "干得好，按箭头定位火！。"};
constexpr TextPair kNextObject{"Great job, pass through the next object!.", "干得好，通过下一个位置！。"};
constexpr TextPair kGoPark{"Well done, now go and park your craft safely, follow the arrow and pointer",
                           "干得好，现在去安全停泊你的飞船，按照箭头和指针"};
constexpr TextPair kFullFuel{"Well done, Now You have 100% Fuel!.", "干得好，现在你有100%的燃料了！。"};
constexpr TextPair kLandSafely{"Please  try  to  land  safely", "请尽量安全着陆"};
constexpr TextPair kEngineFault{
    "There is some technical problem in right engine of the craft, please try to land as soon as possible..",
    "飞机右引擎出现损坏，请尽快着陆。。"};
constexpr TextPair kSafeHeadline{" You are safe now!", " 你现在安全了！"};
constexpr TextPair kSafeMessage{"Well done you are safe now!", "干得好，你现在安全了！"};
constexpr TextPair kJumpInstruction{
    "Now try To jump From the Plane to airport, avoid to jump in water or on mountains, press the jump button..",
    "现在试着从飞机上跳到机场，避免在水中或山上跳，按跳转按钮。。"};
constexpr TextPair kHitTheOther{"Well done, now try to hit the other one and follow the arrow!.",
                                "干得好，现在试着打另一个，然后跟着箭头！."};
constexpr TextPair kOvercomeLoss{"Well done, now move onward to overcome the loss and follow the arrow!.",
                                 "干得好，现在继续前进，克服损失，跟随箭头！"};

bool In(int level, int first, int last) { return level >= first && level <= last; }

void SetActive(const platform::Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

const platform::SpriteHandle* SpriteAt(const std::vector<platform::SpriteHandle>& sprites, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return nullptr;
  return &sprites[index];
}

void ShowSprite(const platform::Ref<platform::Image>& image, const std::vector<platform::SpriteHandle>& sprites,
                int index) {
  const platform::SpriteHandle* sprite = SpriteAt(sprites, index);
  if (image && sprite) image->sprite = *sprite;
}

float TimeLeft() { return missions::TimeCountDown::_countDownTimeLeft; }

}  // namespace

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
  _parachuteWasted = 10;
  _parachuteCounter = 0;
  levelFailed = false;
  levelFinished = false;
  controlUpdate = false;
  infoAboutLevel7SGS = false;
  controlTrigger = false;
  controlCollision = false;
  infoCrashOfCraft = false;

  const SaveStore& store = SaveStore::Get();
  pilotimage = store.GetInt(keys::pilotimage);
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

  SetCountersForLevel();
  if (levelNoOpen == 40) SetActive(level10Fuel, true);
  if (!_audioSource) _audioSource = GetComponent<platform::AudioSource>();
  if (!_playerRigidBody) _playerRigidBody = GetComponent<platform::Rigidbody>();
}

void AllCraftCollisionControls::SetCountersForLevel() {
  switch (levelNoOpen) {
    case 1: _circleCounter = 2; break;
    case 2: _stuntConter = 2; break;
    case 4: case 12: missileHitCounter = 3; break;
    case 5: _stuntFireWater = 3; break;
    case 6: _stuntConter = 5; break;
    case 7: case 31: case 32: case 33: case 34: _stuntConter = 10; break;
    case 8: case 23: _circleCounter = 3; break;
    case 9: _parachuteCounter = 0; break;
    case 10: case 40: _stuntConter = 0; break;
    case 11: missileHitCounter = 2; break;
    case 13: missileHitCounter = 4; break;
    case 14: missileHitCounter = 6; break;
    case 19: _stuntFireWater = 2; break;
    case 20: case 21: case 22: _stuntFireWater = 4; break;
    case 24: _circleCounter = 4; break;
    case 25: _circleCounter = 6; break;
    case 26: _circleCounter = 7; break;
    case 27: case 28: _stuntConter = 1; break;
    case 29: _stuntConter = 2; break;
    case 30: _stuntConter = 3; break;
    default: break;  // the other counters keep their last value
  }
}

void AllCraftCollisionControls::Update() {
  if (misswaterinfoFireThrow) {
    TextInstructionsForFireAndRescue();
    misswaterinfoFireThrow = false;
  }
  if (levelNoOpen == 39 && InstantiatedObjChckPnt) {
    checkPositionForward = {static_cast<float>(platform::Random::IntInclusive(-2000, 1999)), 290.0f,
                            static_cast<float>(platform::Random::IntInclusive(-1500, 1499))};
  }
  Parachutecounter();
  if (levelNoOpen == 9) BalloonLossUpdate();
  if (levelNoOpen == 10 || levelNoOpen == 40) FuelUpdate();
  if (levelNoOpen == 6) CheckAirCraftPosForLanding();
}

void AllCraftCollisionControls::Parachutecounter() {
  if (!missions::DestroySelf::parachuteWasted) return;
  _parachuteWasted -= 1;
  missions::DestroySelf::parachuteWasted = false;
}

void AllCraftCollisionControls::BalloonLossUpdate() {
  if (_parachuteWasted > 0 || controlUpdate) return;
  if (!levelFinished) levelFailed = true;
  controlUpdate = true;
}

void AllCraftCollisionControls::FuelUpdate() {
  if (!flight::InputAxisScrollbar::infoAboutTrottleValueForallLevel || !imageFillFuel) return;
  imageFillFuel->fillAmount = platform::Mathf::Clamp01(imageFillFuel->fillAmount - 0.01f * platform::Time::deltaTime());
  if (imageFillFuel->fillAmount <= 0 && !levelFinished) levelFailed = true;
}

void AllCraftCollisionControls::CheckAirCraftPosForLanding() {
  if (levelNoOpen != 6 || _stuntConter > 0 || controlUpdate) return;
  if (!InsideLandingBox(transform().position()) || levelFailed) return;
  if (landingText) landingText->text = Pick(kSafeHeadline);
  WriteInstruction(kSafeMessage);
  Invoke(&AllCraftCollisionControls::TextInstructions, 0.3f);
  Invoke(&AllCraftCollisionControls::TextInstructionsRemove, 7.0f);
  if (!levelFailed) Invoke(&AllCraftCollisionControls::LevelFinishedTimeDelay, 4.0f);
  StarRule::ApplyToLevel(6, starL[6], TimeLeft(), StarRule::A);
  if (level6FinishLandingFlag) platform::Destroy(level6FinishLandingFlag.get());
  HideMiniMap();
  LevelProgress::Story(chapter1LevelUnlock, 6);
  controlUpdate = true;
}

// ---------------------------------------------------------------------------------------------
// Contacts

void AllCraftCollisionControls::OnTriggerEnter(platform::Collider& other) { HandleTrigger(other.gameObject()); }

void AllCraftCollisionControls::HandleTrigger(GameObject& other) {
  // An opponent touching the craft crashes it; the tag must be exactly "racer".
  if (other.CompareTag("racer") && !controlCollision) {
    PlayClip(blastSoundOfCraft, 1.5f);
    CrashSequence();
    if (!levelFinished) Invoke(&AllCraftCollisionControls::LevelFailedTimeDelay, 3.0f);
  }
  LevelBlock(other);
  GoalCheck();
}

void AllCraftCollisionControls::OnCollisionEnter(const platform::Collision& collision) {
  if (!collision.gameObject) return;
  const GameObject& other = *collision.gameObject;
  const bool hard = other.TagContains("environment") || other.TagContains("enemy") || other.TagContains("lb_groundTarget");
  if (!hard || controlCollision || levelFinished) return;
  platform::Device::Vibrate();
  Invoke(&AllCraftCollisionControls::LevelFailedTimeDelay, 3.0f);
  PlayClip(blastSoundOfCraft, 2.0f);
  CrashSequence();
}

void AllCraftCollisionControls::LevelBlock(GameObject& other) {
  const int level = levelNoOpen;
  const bool free = !controlTrigger;
  if (level == 1) {
    if (other.TagContains("RingsCheckPoints") && free) {
      TakeTarget(other, kCheckPoint, circleSound, false);
      _circleCounter -= 1;
      if (_circleCounter <= 0) HideMiniMap();
    }
    if (controlTrigger) Cooldown(1.0f);
  } else if (level == 2) {
    if (other.TagContains("stunt") && free) {
      TakeTarget(other, kStunt70, circleSound, true);
      _stuntConter -= 1;
      if (_stuntConter <= 0) HideMiniMap();
      if (_stuntConter == 1) Message(kNextStunt, 1, 7);
    }
    Cooldown(0.5f);
  } else if (level == 3) {
    if (other.TagContains("Finish") && !missions::EnemyCraftRacing::finishtrue && free) {
      TakeTarget(other, kFinish50, circleSound, false);
      HideMiniMap();
      missions::EnemyCraftRacing::finishtrue = true;
      StarRule::ApplyToLevel(3, starL[3], TimeLeft(), StarRule::B);
      Finish();
      LevelProgress::Story(chapter1LevelUnlock, 3);
    } else if (other.TagContains("stunt") && free) {
      TakeTarget(other, kNone, circleSound, false);
    }
    Cooldown(0.5f);
  } else if (level == 5) {
    if (other.TagContains("stunt") && free) {
      TakeTarget(other, kWater30, waterPickUp, false);
      _stuntFireWater -= 1;
      if (_stuntFireWater == 1) Message(kMoreWater, 1, 7);
    }
    Cooldown(0.5f);
  } else if (level == 6) {
    if (other.TagContains("stunt") && free) {
      TakeTarget(other, kStunt200, circleSound, true);
      _stuntConter -= 1;
    }
    Level6Warnings();
    Cooldown(0.5f);
  } else if (level == 7) {
    if (other.TagContains("stunt") && free) {
      TakeTarget(other, kWellDone100, circleSound, false);
      _stuntConter -= 1;
      if (_stuntConter <= 0) HideMiniMap();
      if (_stuntConter == 6) Message(kAboutToAchieve, 1, 7);
      if (_stuntConter == 3) Message(kCollect3More, 1, 7);
    }
    Cooldown(0.5f);
  } else if (level == 8) {
    if (other.TagContains("stunt") && free) Level8Ring(other);
  } else if (level == 9) {
    if (other.TagContains("stunt") && free) {
      TakeTarget(other, kBalloon, circleSound, false);
      _parachuteCounter += 1;
      if (_parachuteCounter >= 10) HideMiniMap();
      if (_parachuteCounter == 6) Message(kAboutToAchieveShort, 1, 7);
      if (_parachuteCounter == 9) Message(kOneMore, 1, 7);
    }
    Cooldown(0.5f);
  } else if (level == 10 || level == 40) {
    CoinLevelContact(other);
    Cooldown(0.3f);
  } else if (In(level, 11, 14)) {
    bool taken = false;
    if (other.TagContains("RingsCheckPoints") && free) {
      TakeTarget(other, kNone, circleSound, false);
      taken = true;
    }
    if (taken || controlTrigger) Cooldown(1.0f);
  } else if (In(level, 15, 18)) {
    if (other.TagContains("stunt") && free) {
      TakeTarget(other, kNone, circleSound, false);
      Cooldown(0.5f);
    } else if (other.TagContains("Finish") && free && !missions::WayPointMovmentAI::finishtrue) {
      RaceFinish(other);
    }
  } else if (In(level, 19, 22)) {
    if (other.TagContains("stunt") && free) {
      TakeTarget(other, kWater75, waterPickUp, false);
      _stuntFireWater -= 1;
      WriteInstruction(kLocateFire);
    }
    if (controlTrigger) Cooldown(1.0f);
  } else if (In(level, 23, 26)) {
    if (other.TagContains("RingsCheckPoints") && free) {
      TakeTarget(other, kStunt100, circleSound, true);
      _circleCounter -= 1;
      if (_circleCounter <= 0) HideMiniMap();
      WriteInstruction(kNextObject);
      if (_circleCounter == 1) Message(kAboutToAchieve, 1, 7);
    }
    if (controlTrigger) Cooldown(1.0f);
  } else if (In(level, 27, 30)) {
    if (other.TagContains("stunt") && free) {
      TakeTarget(other, kRescued, circleSound, true);
      _stuntConter -= 1;
      if (_stuntConter <= 0) WriteInstruction(kGoPark);
    } else if (other.TagContains("Finish") && _stuntConter <= 0) {
      ParkingFinish(other);
    }
    Cooldown(0.5f);
  } else if (In(level, 31, 34)) {
    if (other.TagContains("stunt") && free) {
      TakeTarget(other, kStar, circleSound, false);
      _stuntConter -= 1;
      if (_stuntConter <= 0) HideMiniMap();
      if (_stuntConter == 6) Message(kAboutToAchieveShort, 1, 7);
      if (_stuntConter == 3) Message(kJust3More, 1, 7);
    }
    Cooldown(0.5f);
  } else if (level == 39) {
    if (other.TagContains("stunt") && free) Level39Checkpoint(other);
    Cooldown(1.0f);
  }
}

void AllCraftCollisionControls::GoalCheck() {
  const int level = levelNoOpen;
  if (level == 1 || level == 2 || level == 9) {
    const bool reached = level == 1 ? _circleCounter <= 0 : level == 2 ? _stuntConter <= 0 : _parachuteCounter >= 10;
    if (!reached) return;
    StarRule::ApplyToLevel(level, starL[level], TimeLeft(), StarRule::A);
    Finish();
    LevelProgress::Story(chapter1LevelUnlock, level);
  } else if (level == 7) {
    if (_stuntConter <= 0) CompleteLevel7();
  } else if (In(level, 23, 26)) {
    if (_circleCounter > 0) return;
    LevelProgress::CategoryLevel(LevelProgress::stunt, stuntCurrentLevel, stuntCompletion, chapUnlockCounter, level - 22);
    StarRule::ApplyToLevel(level, starL[level], TimeLeft(), StarRule::A);
    Finish();
  } else if (level == 27) {
    if (_stuntConter > 0) return;
    LevelProgress::CategoryLevel(LevelProgress::parking, parkingCurrentLevel, parkingCompletion, chapUnlockCounter, 1);
    StarRule::ApplyToLevel(27, starL[27], TimeLeft(), StarRule::A);
    if (!levelFailed) Invoke(&AllCraftCollisionControls::LevelFinishedTimeDelay, 2.0f);
  } else if (In(level, 31, 34)) {
    if (_stuntConter <= 0) CompleteCalligraphy();
  }
}

// ---------------------------------------------------------------------------------------------
// Level rules

void AllCraftCollisionControls::Level6Warnings() {
  if (_stuntConter == 1 || _stuntConter == 2 || _stuntConter < 0) Message(kGenius, 1, 5);
  if (_stuntConter <= 0) {
    if (landingText) landingText->text = Pick(kLandSafely);
    Message(kEngineFault, 0.5f, 30);
    SetActive(level6SmokeEngineFault, true);
  }
}

void AllCraftCollisionControls::Level8Ring(GameObject& ring) {
  const float height = transform().position().y;
  GameObject* parent = ring.transform().parent() ? &ring.transform().parent()->gameObject() : &ring;
  if (height >= 700) {
    SetActive(level6SmokeEngineFault, true);
    ShowReward(ring.transform().position(), 0, Pick(kKeepItUp));
    PlayClip(blastSoundOfCraft, 0.9f);
    controlTrigger = true;
    _circleCounter -= 1;
    platform::Destroy(parent);
    if (_circleCounter == 1) {
      Invoke(&AllCraftCollisionControls::DropPerachuteOrJumpFromCraft, 1.0f);
      Invoke(&AllCraftCollisionControls::TextInstructions, 2.0f);
      Invoke(&AllCraftCollisionControls::TextInstructionsRemove, 14.0f);
      if (_jumpButton) {
        if (auto* image = _jumpButton->gameObject().GetComponent<platform::Image>()) image->sprite = _jumpHighlitedImage;
      }
    } else if (_circleCounter == 2) {
      Message(kSecretInfo, 1, 10);
    }
    Cooldown(0.5f);
  } else if (height <= 699) {
    // Flying a ring too low gives the mission away.
    SetActive(level6SmokeEngineFault, true);
    PlayClip(blastSoundOfCraft, 0.9f);
    if (!levelFinished) {
      platform::Destroy(parent);
      Invoke(&AllCraftCollisionControls::LevelFailedTimeDelay, 1.0f);
      infoCrashOfCraft = true;
    }
  }
}

void AllCraftCollisionControls::CoinLevelContact(GameObject& other) {
  if (other.TagContains("stunt")) {
    if (controlTrigger) return;
    TakeTarget(other, kCoin, circleSound, false);
    _stuntConter += 1;
    if (_stuntConter >= 30) {
      StarRule::ApplyToLevel(10, starL[10], TimeLeft(), StarRule::A);
      if (!levelFailed) {
        Finish();
        LevelProgress::Story(chapter1LevelUnlock, 10);
      }
    }
  } else if (other.TagContains("fuel")) {
    if (controlTrigger) return;
    Message(kFullFuel, 1, 5);
    ShowReward(other.transform().position(), 0, Pick(kFuel));
    if (imageFillFuel) imageFillFuel->fillAmount = 1;
    platform::Destroy(&other);
    PlayClip(circleSound, 0.9f);
    controlTrigger = true;
  } else if (other.TagContains("enemy")) {
    // A bird: the craft is stopped at once, without explosion and without a once-guard.
    Invoke(&AllCraftCollisionControls::RigidBodyConstraintControl, 2.0f);
    platform::Destroy(&other);
    DetachCrashCamera();
    SetActive(mainCamera, false);
    infoCrashOfCraft = true;
    if (!levelFinished) levelFailed = true;
  }
}

void AllCraftCollisionControls::RaceFinish(GameObject& finish) {
  missions::EnemyCraftRacing::finishtrue = true;
  ShowReward(finish.transform().position(), 0, Pick(kFinish105));
  const int gender = SaveStore::Get().GetInt(keys::_malefemale);
  if (gender == 0) ShowSprite(imageRacePosition, imagesRacingPilot, pilotimage);
  if (gender == 1) ShowSprite(imageRacePosition, imagesFemalePilot, pilotimage);
  HideMiniMap();
  ShowSprite(image2Pilot2, imageOfOponentRacer, platform::Random::IntInclusive(0, 1));
  ShowSprite(image3Pilot3, imageOfOponentRacer, platform::Random::IntInclusive(3, 5));
  controlTrigger = true;
  Cooldown(1.0f);

  const int k = levelNoOpen - 14;
  SaveStore& store = SaveStore::Get();
  if (raceCurrentLevel <= k) store.SetInt(keys::racelevels, k);
  if (raceCompletion <= k) {
    StarRule::ApplyToLevel(levelNoOpen, starL[levelNoOpen], TimeLeft(), StarRule::B);
    store.SetInt(keys::racecompletion, k);
    if (chapUnlockCounter <= k + LevelProgress::kRaceBoundOffset) store.SetInt(keys::chapUnlockcounter, chapUnlockCounter + 1);
  }
  Finish();
}

void AllCraftCollisionControls::ParkingFinish(GameObject& finish) {
  ShowReward(finish.transform().position(), 5, "150 $");
  ShowReward(transform().position(), 6, Pick(kParking));
  if (In(levelNoOpen, 28, 30)) {
    LevelProgress::CategoryLevel(LevelProgress::parking, parkingCurrentLevel, parkingCompletion, chapUnlockCounter,
                                 levelNoOpen - 26);
    StarRule::ApplyToLevel(levelNoOpen, starL[levelNoOpen], TimeLeft(), StarRule::A);
  }
  HideMiniMap();
  platform::Destroy(&finish);
  if (!levelFailed) Invoke(&AllCraftCollisionControls::LevelFinishedTimeDelay, 4.0f);
}

void AllCraftCollisionControls::Level39Checkpoint(GameObject& checkpoint) {
  ShowReward(checkpoint.transform().position(), 0, Pick(kCheckpoint39));
  if (CheckPointPrefab) {
    InstantiatedObjChckPnt =
        platform::Instantiate(*CheckPointPrefab, checkPositionForward, CheckPointPrefab->transform().rotation());
    if (InstantiatedObjChckPnt) InstantiatedObjChckPnt->SetActive(true);
  }
  PlayClip(circleSound, 0.9f);
  platform::Destroy(&checkpoint);
  controlTrigger = true;
}

void AllCraftCollisionControls::CompleteLevel7() {
  infoAboutLevel7SGS = true;
  LevelProgress::Story(chapter1LevelUnlock, 7);
  for (const auto& object : SGSshowOff) SetActive(object, true);
  if (level7EndPosForSGSShow) MoveCraftTo(*level7EndPosForSGSShow);
  Invoke(&AllCraftCollisionControls::LevelSeventhSGSFinishedWait, 17.0f);
}

void AllCraftCollisionControls::CompleteCalligraphy() {
  const int level = levelNoOpen;
  infoAboutLevel7SGS = true;
  LevelProgress::CategoryLevel(LevelProgress::calligraphy, calligraphyCurrentLevel, calligraphyCompletion,
                               chapUnlockCounter, level - 30);
  const platform::Ref<GameObject>* figures[] = {&level27Infinity, &level28Star, &level29A, &level30Heart};
  SetActive(*figures[level - 31], true);
  StarRule::ApplyToLevel(level, starL[level], TimeLeft(), StarRule::A);
  if (level7EndPosForSGSShow) MoveCraftTo(*level7EndPosForSGSShow);
  Invoke(&AllCraftCollisionControls::LevelSeventhSGSFinishedWait, 17.0f);
}

// ---------------------------------------------------------------------------------------------
// Rule pieces

void AllCraftCollisionControls::TakeTarget(GameObject& target, const TextPair& reward, const platform::AudioClipHandle& clip,
                                           bool destroyParent) {
  if (!reward.en.empty()) ShowReward(target.transform().position(), 0, Pick(reward));
  PlayClip(clip, 0.9f);
  controlTrigger = true;
  GameObject* removed = &target;
  if (destroyParent && target.transform().parent()) removed = &target.transform().parent()->gameObject();
  platform::Destroy(removed);
}

void AllCraftCollisionControls::Message(const TextPair& text, float showAfter, float hideAfter) {
  WriteInstruction(text);
  Invoke(&AllCraftCollisionControls::TextInstructions, showAfter);
  Invoke(&AllCraftCollisionControls::TextInstructionsRemove, hideAfter);
}

void AllCraftCollisionControls::WriteInstruction(const TextPair& text) {
  if (_instruction_Text) _instruction_Text->text = Pick(text);
}

void AllCraftCollisionControls::ShowReward(const platform::Vector3& at, int style, const std::string& text) {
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
  if (!levelFailed) levelFinished = true;
}

void AllCraftCollisionControls::MoveCraftTo(const GameObject& pose) {
  transform().SetPositionAndRotation(pose.transform().position(), pose.transform().rotation());
}

void AllCraftCollisionControls::CrashSequence() {
  if (blastparticals) {
    instantiatedObject = platform::Instantiate(*blastparticals, transform().position(), transform().rotation());
    if (instantiatedObject) instantiatedObject->SetActive(true);
  }
  infoCrashOfCraft = true;
  Invoke(&AllCraftCollisionControls::RigidBodyConstraintControl, 2.0f);
  DetachCrashCamera();
  SetActive(mainCamera, false);
  SetActive(cockpitCamera, false);
  SetActive(OrbitCamera, false);
  controlCollision = true;
}

void AllCraftCollisionControls::DetachCrashCamera() {
  if (!secondCamera) return;
  // Left behind where it is, so it watches the wreck instead of flying on with the craft.
  secondCamera->transform().SetParent(nullptr, true);
  secondCamera->SetActive(true);
}

void AllCraftCollisionControls::HideMiniMap() {
  if (GameObject* miniMap = GameObject::Find(kMiniMapName)) miniMap->SetActive(false);
}

std::string AllCraftCollisionControls::Pick(const TextPair& text) const {
  return std::string(text.Pick(SaveStore::Get().GetString(keys::lang)));
}

// ---------------------------------------------------------------------------------------------
// Delayed steps

void AllCraftCollisionControls::TimeOptimizationForCircles() { controlTrigger = false; }

void AllCraftCollisionControls::TextInstructions() { SetActive(panelInstructions, true); }

void AllCraftCollisionControls::TextInstructionsRemove() { SetActive(panelInstructions, false); }

void AllCraftCollisionControls::TextInstructionsForFireAndRescue() {
  if (In(levelNoOpen, 11, 15)) {
    Message(kHitTheOther, 7, 15);
  } else if (In(levelNoOpen, 19, 22)) {
    Message(kOvercomeLoss, 7, 15);
  }
}

void AllCraftCollisionControls::ResetTextInstructionsForFireAndRescue() { misswaterinfoFireThrow = false; }

void AllCraftCollisionControls::LevelSeventhSGSFinishedWait() {
  if (levelNoOpen == 7) StarRule::ApplyToLevel(7, starL[7], TimeLeft(), StarRule::A);
  Finish();
}

void AllCraftCollisionControls::LevelFinishedTimeDelay() { levelFinished = true; }

void AllCraftCollisionControls::LevelFailedTimeDelay() { levelFailed = true; }

void AllCraftCollisionControls::RigidBodyConstraintControl() {
  if (_playerRigidBody) _playerRigidBody->SetConstraints(platform::RigidbodyConstraints::FreezeAll);
  platform::AudioListener::volume = 0;
  if (instantiatedObject) platform::Destroy(instantiatedObject.get());
}

void AllCraftCollisionControls::DropPerachuteOrJumpFromCraft() { WriteInstruction(kJumpInstruction); }

}  // namespace play
