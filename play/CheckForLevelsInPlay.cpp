/*
 * Sets up the level chosen in the store and closes it once it is won or lost. Start reads the
 * saved choice and balances, finds the player craft, sets its mass, places it and switches the
 * level's props by its LevelTable row. Update then watches the shared flags levelFinished and
 * levelFailed, which AllCraftCollisionControls exposes, and runs a single outcome branch, with
 * controlUpdate as the latch. That branch shows panels, rank and the coin count, and schedules the
 * delayed steps through Invoke. Values read in Start are snapshots from before the level's award,
 * and the rank display and coin count depend on that.
 */
#include "play/CheckForLevelsInPlay.h"

#include <algorithm>

#include <array>
#include <cmath>

#include "flight/InputAxisScrollbar.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/store/SaveStore.h"
#include "play/AllCraftCollisionControls.h"
#include "play/RankInsignia.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"
#include "state/FrontendState.h"
#include "state/MissionState.h"

namespace play {

using platform::GameObject;
using platform::SaveStore;
namespace keys = progress::keys;

namespace {

// Unassigned scene references are skipped, so callers can pass optional props without testing them
// first.
void SetActive(const platform::Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Copies position and rotation only; the object's scale and parent stay as they are.
void CopyPose(GameObject& object, const GameObject& pose) {
  object.transform().SetPosition(pose.transform().position());
  object.transform().SetRotation(pose.transform().rotation());
}

}  // namespace

// Pairs each registered name with a member pointer. The string is independent of the C++
// identifier, so renaming a member does not change the name it is registered under.
REGISTER_COMPONENT(CheckForLevelsInPlay) {
  using C = CheckForLevelsInPlay;
  t.Field("levelNo", &C::levelNo)
      .Field("planeInUse", &C::planeInUse)
      .Field("previous_Amount_Of_Coins", &C::previous_Amount_Of_Coins)
      .Field("rank", &C::rank)
      .Field("rankonShoulder", &C::rankonShoulder)
      .Field("jumpinfoOnce", &C::jumpinfoOnce)
      .Field("controlUpdate", &C::controlUpdate)
      .Field("player", &C::player)
      .Field("_rigidBodyOfCraft", &C::_rigidBodyOfCraft)
      .Field("camPivot", &C::camPivot)
      .Field("pos", &C::pos)
      .Field("levelToBeLoaded", &C::levelToBeLoaded)
      .Field("level5_19_22ButtonThrowWater", &C::level5_19_22ButtonThrowWater)
      .Field("level5_19_22RainStopForFire", &C::level5_19_22RainStopForFire)
      .Field("cockpitCamRain", &C::cockpitCamRain)
      .Field("OrbitCamRain", &C::OrbitCamRain)
      .Field("level7ColorSmoke", &C::level7ColorSmoke)
      .Field("TerrainLevel19", &C::TerrainLevel19)
      .Field("SeaCarrierEnv", &C::SeaCarrierEnv)
      .Field("parkingEnv", &C::parkingEnv)
      .Field("missileButton", &C::missileButton)
      .Field("imageFuel", &C::imageFuel)
      .Field("jumpButton", &C::jumpButton)
      .Field("_text_321_Go", &C::_text_321_Go)
      .Field("_panelHideInputAxisControlBar", &C::_panelHideInputAxisControlBar)
      .Field("_1st_chainedCraftsChapter2", &C::_1st_chainedCraftsChapter2)
      .Field("_2nd_chainedCraftsChapter2", &C::_2nd_chainedCraftsChapter2)
      .Field("craft1", &C::craft1)
      .Field("craft2", &C::craft2)
      .Field("ShowBarDollarRank", &C::ShowBarDollarRank)
      .Field("paraGlider", &C::paraGlider)
      .Field("jumpPos", &C::jumpPos)
      .Field("blockPanelControl", &C::blockPanelControl)
      .Field("pivotCamForJump", &C::pivotCamForJump)
      .Field("InnerCamForJump", &C::InnerCamForJump)
      .Field("OrbitCamForJump", &C::OrbitCamForJump)
      .Field("cameraMain", &C::cameraMain)
      .Field("_autoCam", &C::_autoCam)
      .Field("_orbitCam", &C::_orbitCam)
      .Field("levelFinish", &C::levelFinish)
      .Field("GameOver", &C::GameOver)
      .Field("failureCauseText", &C::failureCauseText)
      .Field("levelRaceFinish", &C::levelRaceFinish)
      .Field("fillAmountAfterWin", &C::fillAmountAfterWin)
      .Field("_coinsText", &C::_coinsText)
      .Field("_levelModesUnlockInfo", &C::_levelModesUnlockInfo)
      .Field("_levelcoinsgrabmodeFreeFlightInfo", &C::_levelcoinsgrabmodeFreeFlightInfo)
      .Field("imagePilot", &C::imagePilot)
      .Field("_1234pilot", &C::_1234pilot)
      .Field("_1234FemalePilot", &C::_1234FemalePilot)
      .Field("_panelRecomendation", &C::_panelRecomendation)
      .Field("promoScene", &C::promoScene)
      .Field("controlsOfCraft", &C::controlsOfCraft)
      .Field("animRankGivenShowAfterFinish", &C::animRankGivenShowAfterFinish)
      .Field("rankImages", &C::rankImages)
      .Field("rankImagesLoadingFinish", &C::rankImagesLoadingFinish)
      .Method("PhysicsOfPlayerForCrafts", &C::PhysicsOfPlayerForCrafts)
      .Method("ToCheckWhichLevelandPos", &C::ToCheckWhichLevelandPos)
      .Method("jumpButtonPress", &C::jumpButtonPress)
      .Method("BrakeCraft", &C::BrakeCraft)
      .Method("GameFinish", &C::GameFinish)
      .Method("UpdateCoinsAmount", &C::UpdateCoinsAmount)
      .Method("ToCheckWhichCraftUse", &C::ToCheckWhichCraftUse)
      .Method("PromoScene", &C::PromoScene)
      .Method("TimeDelyForGame", &C::TimeDelyForGame)
      .Method("VolumeDelay", &C::VolumeDelay)
      .Method("CheckForExpOnce", &C::CheckForExpOnce)
      .Method("ExperienceAndRank", &C::ExperienceAndRank)
      .Method("LevelRank", &C::LevelRank);
}

// ---------------------------------------------------------------------------------------------
// Set-up

void CheckForLevelsInPlay::Start() {
  const SaveStore& store = SaveStore::Get();
  jumpinfoOnce = false;
  // The rank is held as it was before play. LevelRank works from this copy, so a rank awarded at
  // the end of this level does not affect the insignia shown there.
  rank = store.GetInt(keys::rank);
  rankonShoulder = store.GetInt(keys::rankonshoulder);
  // TimeDelyForGame can leave the time scale at 0, so it is put back to 1 before the new level
  // runs.
  platform::Time::SetTimeScale(1);
  planeInUse = store.GetInt(keys::PlaneInUse);
  // Starting value of the coin count-up on the end panel; the balance itself is read again from
  // the store.
  previous_Amount_Of_Coins = store.GetInt(keys::Coins);
  controlUpdate = false;
  levelNo = store.GetInt(keys::LevelNoOpen);
  // The body must be found before the mass is set, and levelNo and player must be filled before
  // ToCheckWhichLevelandPos uses them. Without a tagged player both references stay null and the
  // later steps skip the craft.
  player = GameObject::FindWithTag("Player");
  _rigidBodyOfCraft = player ? player->GetComponent<platform::Rigidbody>() : nullptr;
  PhysicsOfPlayerForCrafts();
  camPivot = GameObject::FindWithTag("CameraPivot");
  ToCheckWhichLevelandPos();
  SetActive(ShowBarDollarRank, false);
}

// A negative craft number keeps the mass authored in the scene. Otherwise 0 to 2 give 0.9, 3 gives
// 1.0, 9 gives 0.8, and every other number gives 0.94, so craft 5 weighs 0.94.
float CheckForLevelsInPlay::CraftMass(int craft, float sceneMass) {
  if (craft < 0) return sceneMass;
  if (craft <= 2) return 0.9f;
  if (craft == 3) return 1.0f;
  if (craft == 9) return 0.8f;
  return 0.94f;
}

// Needs planeInUse and the body from Start. The present mass is passed in so that a negative craft
// number writes the same value back.
void CheckForLevelsInPlay::PhysicsOfPlayerForCrafts() {
  if (_rigidBodyOfCraft) _rigidBodyOfCraft->SetMass(CraftMass(planeInUse, _rigidBodyOfCraft->mass));
}

// Moves the object to the pose of one entry in pos. A negative or too large index, or an empty
// entry, leaves the object where the scene put it.
void CheckForLevelsInPlay::PlaceAt(GameObject& object, int marker) {
  if (marker < 0 || static_cast<std::size_t>(marker) >= pos.size() || !pos[marker]) return;
  CopyPose(object, *pos[marker]);
}

void CheckForLevelsInPlay::ToCheckWhichLevelandPos() {
  const progress::LevelRow* found = progress::LevelTable::Row(levelNo);
  // With no table row for the level nothing is placed or switched, and the scene stays as
  // authored.
  if (!found) return;
  const progress::LevelRow& row = *found;
  if (player) PlaceAt(*player, row.startMarker);

  namespace props = progress::props;
  // Each flag can be in propsOn, in propsOff or in neither. Neither leaves the object as authored;
  // if both were set, the off mask would win because it is applied second.
  auto apply = [&row](unsigned flag, const platform::Ref<GameObject>& object) {
    if (row.propsOn & flag) SetActive(object, true);
    if (row.propsOff & flag) SetActive(object, false);
  };
  apply(props::Countdown, _text_321_Go);
  apply(props::Countdown, _panelHideInputAxisControlBar);
  apply(props::Missile, missileButton);
  apply(props::Water, level5_19_22ButtonThrowWater);
  apply(props::Rain, level5_19_22RainStopForFire);
  apply(props::Rain, cockpitCamRain);
  apply(props::Rain, OrbitCamRain);
  apply(props::Smoke, level7ColorSmoke);
  apply(props::Terrain, TerrainLevel19);
  apply(props::Sea, SeaCarrierEnv);
  apply(props::Parking, parkingEnv);
  apply(props::Jump, jumpButton);
  apply(props::Fuel, imageFuel);

  // Every level root is switched off first, so that just the one for this level ends up active.
  // Levels count from 1 and the list from 0: level 8 uses entry 7.
  for (const auto& root : levelToBeLoaded) SetActive(root, false);
  if (static_cast<std::size_t>(levelNo) <= levelToBeLoaded.size()) SetActive(levelToBeLoaded[levelNo - 1], true);

  // The two sets are drawn separately, so they may show different craft numbers.
  if (row.propsOn & props::CraftSets) {
    ChooseChainedCraft(_1st_chainedCraftsChapter2);
    ChooseChainedCraft(_2nd_chainedCraftsChapter2);
  }
  // The two race crafts have fixed markers, 9 and 10, while the player's marker comes from the
  // level row.
  if (row.propsOn & props::RaceCrafts) {
    if (craft1) PlaceAt(*craft1, 9);
    if (craft2) PlaceAt(*craft2, 10);
  }
}

void CheckForLevelsInPlay::ChooseChainedCraft(const Objects& set) {
  for (const auto& craft : set) SetActive(craft, false);
  // The draw covers 0 to 9 with both ends included, whatever the size of the set. In a set of
  // fewer than ten, a number past its end leaves the whole set hidden.
  const int chosen = platform::Random::IntInclusive(0, 9);
  if (static_cast<std::size_t>(chosen) < set.size()) SetActive(set[chosen], true);
}

// ---------------------------------------------------------------------------------------------
// The jump of level 8

void CheckForLevelsInPlay::jumpButtonPress() {
  // The jump can be made once per level; further presses return before a second parachutist is
  // created.
  if (jumpinfoOnce) return;
  // Stays null when the template or the jump position is unassigned. The camera retargeting below
  // is then skipped, but the control block and the delayed brake still happen.
  GameObject* parachutist = nullptr;
  if (paraGlider && jumpPos) {
    parachutist = platform::Instantiate(*paraGlider, jumpPos->transform().position(), jumpPos->transform().rotation());
    if (parachutist) parachutist->SetActive(true);
  }
  // The panel goes up at the press itself, 0.6 seconds before BrakeCraft raises the stop flag.
  SetActive(blockPanelControl, true);
  if (camPivot && pivotCamForJump) CopyPose(*camPivot, *pivotCamForJump);
  if (InnerCamForJump && parachutist) InnerCamForJump->transform().LookAt(parachutist->transform().position());
  Invoke(&CheckForLevelsInPlay::BrakeCraft, 0.6f);
  if (parachutist) {
    // Both camera rigs are turned from the craft to the parachutist; the orbit camera also gets
    // its own distance range and speeds for this view.
    if (_autoCam) _autoCam->SetTarget(&parachutist->transform());
    if (_orbitCam) {
      _orbitCam->SetTarget(&parachutist->transform());
      _orbitCam->SetDistanceRange(150, 200);
      _orbitCam->xSpeed = 40;
      _orbitCam->ySpeed = 50;
    }
  }
  // The inner camera decides the whole switch: if it is unassigned, the orbit and main cameras
  // also keep their present state.
  if (InnerCamForJump) {
    InnerCamForJump->SetActive(false);
    SetActive(OrbitCamForJump, false);
    SetActive(cameraMain, true);
  }
  // Set even when no parachutist could be created, so the button is used up either way.
  jumpinfoOnce = true;
}

// Raises the same shared flag a crash does, so whatever reacts to a crashed or stopped craft
// reacts to the jump too. levelFailed is not touched here.
void CheckForLevelsInPlay::BrakeCraft() { AllCraftCollisionControls::infoCrashOfCraft = true; }

// ---------------------------------------------------------------------------------------------
// The end of the level

void CheckForLevelsInPlay::Update() {
  // The finish is tested first and sets controlUpdate, so if both flags are up in the same frame
  // the level counts as won and the failure branch is skipped.
  if (AllCraftCollisionControls::levelFinished && !controlUpdate) FinishBranch();
  if (AllCraftCollisionControls::levelFailed && !controlUpdate) FailureBranch();
  if (AllCraftCollisionControls::levelFinished && fillAmountAfterWin) {
    // The experience bar rises to the experience earned, full at 1000 points.
    const float target = platform::Mathf::Clamp01(static_cast<float>(SaveStore::Get().GetInt(keys::exp)) * 0.001f);
    // The step is scaled by frame time, so the speed does not depend on the frame rate. With 450
    // points the target is 0.45, and a bar starting at 0 gets there in one second.
    fillAmountAfterWin->fillAmount =
        platform::Mathf::MoveTowards(fillAmountAfterWin->fillAmount, target, 0.45f * platform::Time::deltaTime());
  }
}

// Runs once per level. It sets currenpanel first because ToCheckWhichCraftUse may replace it with
// the recommendation panel; setting it afterwards would lose that.
void CheckForLevelsInPlay::FinishBranch() {
  state::FrontendState::currenpanel = "panelGameFinished";
  // The menu controller's object holds the music source.
  GameObject* menu = platform::SceneManager::GetActiveScene().FindFirst([](GameObject& g) {
    // The object is recognised by the registered type name of one of its components, so renaming
    // that type in its registration would stop the match and leave the music playing.
    for (const auto& component : g.components()) {
      if (component->type().name == "MainMenu") return true;
    }
    return false;
  });
  if (menu) {
    // Disables just the audio source; the menu object and its other components stay active.
    if (auto* music = menu->GetComponent<platform::AudioSource>()) music->SetEnabled(false);
  }
  // The award is stored before Update reaches the experience bar in this same frame, so the bar
  // heads for the new total from the start.
  CheckForExpOnce();
  LevelRank();
  ToCheckWhichCraftUse();
  SetActive(levelFinish, true);
  SetActive(ShowBarDollarRank, true);
  // The craft is frozen at 1.8 seconds and the closing scene follows at 2.5, so the freeze comes
  // before the cameras and controls are switched off.
  Invoke(&CheckForLevelsInPlay::GameFinish, 1.8f);
  Invoke(&CheckForLevelsInPlay::PromoScene, 2.5f);
  UpdateCoinsAmount();
  NewModeNotices();
  if (RaceLevel()) SetActive(levelRaceFinish, true);
  PilotPicture();
  // Latches the outcome. Without it every later frame would repeat this branch, starting another
  // coin count and more delayed calls.
  controlUpdate = true;
}

// The counterpart of FinishBranch for a lost level. It gives no experience, makes no craft offer
// and schedules no closing scene, but still shows the rank and the coins.
void CheckForLevelsInPlay::FailureBranch() {
  state::FrontendState::currenpanel = "panelGameFailed";
  LevelRank();
  // A level can fail without a crash, for example on time or fuel, so the stop flag is raised here
  // for every cause.
  AllCraftCollisionControls::infoCrashOfCraft = true;
  if (failureCauseText)
    failureCauseText->text = FailureText(state::LevelState::failureCause).Pick(SaveStore::Get().GetString(keys::lang));
  SetActive(GameOver, true);
  SetActive(ShowBarDollarRank, true);
  UpdateCoinsAmount();
  Invoke(&CheckForLevelsInPlay::GameFinish, 1.4f);
  // A failed race shows the result panel only when finishtrue is set; a race that ended otherwise
  // shows just the failure panel.
  if (RaceLevel() && state::MissionState::WayPointMovmentAI::finishtrue) SetActive(levelRaceFinish, true);
  AllCraftCollisionControls::HideMiniMap();
  PilotPicture();
  controlUpdate = true;
}

const progress::TextKey& CheckForLevelsInPlay::FailureText(state::FailureCause cause) {
  // Static storage is required because the function returns a reference to one of these keys.
  static constexpr progress::TextKey kCrash{"failed_crash"}, kTimeOut{"failed_time_out"}, kFuel{"failed_fuel"},
      kLostItems{"failed_lost_items"}, kRaceLost{"failed_race_lost"}, kOther{"failed_other"};
  switch (cause) {
    case state::FailureCause::Crash: return kCrash;
    case state::FailureCause::TimeOut: return kTimeOut;
    case state::FailureCause::Fuel: return kFuel;
    case state::FailureCause::LostItems: return kLostItems;
    case state::FailureCause::RaceLost: return kRaceLost;
    default: return kOther;
  }
}

// justonce records how far the notices have got: 0 none, 1 the first, 2 both. Progress 5 with
// justonce 0 shows the coins notice and stores 1; at progress 7 that 1 lets the second notice show
// and stores 2. The progress ranges do not overlap, so one call shows at most one notice.
void CheckForLevelsInPlay::NewModeNotices() {
  SaveStore& store = SaveStore::Get();
  const int progress = store.GetInt(keys::chap1LevelsLockImages);
  auto show = [this, &store](const progress::TextKey& text) {
    SetActive(_levelModesUnlockInfo, true);
    if (_levelcoinsgrabmodeFreeFlightInfo) _levelcoinsgrabmodeFreeFlightInfo->text = text.Pick(store.GetString(keys::lang));
  };
  if (progress >= 4 && progress <= 6 && store.GetInt(keys::justonce) == 0) {
    show(kCoinsGrabNotice);
    store.SetInt(keys::justonce, 1);
  }
  if (progress >= 7 && store.GetInt(keys::justonce) == 1) {
    show(kBothModesNotice);
    store.SetInt(keys::justonce, 2);
  }
}

void CheckForLevelsInPlay::PilotPicture() {
  const SaveStore& store = SaveStore::Get();
  const int picture = store.GetInt(keys::pilotimage);
  // Only pictures 0 to 3 are used; any other number keeps the sprite already on the image.
  if (!imagePilot || picture < 0 || picture > 3) return;
  const int gender = store.GetInt(keys::_malefemale);
  // Gender 0 and 1 each select a sprite list; any other stored value gives no list and leaves the
  // picture unchanged.
  const std::vector<platform::SpriteHandle>* sprites = gender == 0 ? &_1234pilot : gender == 1 ? &_1234FemalePilot : nullptr;
  if (sprites && static_cast<std::size_t>(picture) < sprites->size()) imagePilot->sprite = (*sprites)[picture];
}

void CheckForLevelsInPlay::GameFinish() {
  flight::InputAxisScrollbar::gameFinishUpdate = true;
  // Freezing all constraints stops the body from moving or turning under physics while the end
  // panels are up.
  if (_rigidBodyOfCraft) _rigidBodyOfCraft->SetConstraints(platform::RigidbodyConstraints::FreezeAll);
}

void CheckForLevelsInPlay::UpdateCoinsAmount() { StartCoroutine(CoinCountUp()); }

// Counts from the balance at level start to the present one in 1.5 seconds. From 1000 to 1600,
// half a second in, it shows 1000 + 600 * 0.5 / 1.5 = 1200.
platform::Routine CheckForLevelsInPlay::CoinCountUp() {
  const float from = static_cast<float>(previous_Amount_Of_Coins);
  constexpr float kLength = 1.5f;
  float elapsed = 0;
  while (elapsed < kLength) {
    // The balance is read afresh: coins may still be paid while the panel counts.
    const int balance = SaveStore::Get().GetInt(keys::Coins);
    const float shown = std::floor(from + (static_cast<float>(balance) - from) * elapsed / kLength);
    if (_coinsText) _coinsText->text = std::to_string(static_cast<long long>(shown));
    elapsed += platform::Time::deltaTime();
    // Yields once per frame; without it the loop would not let a frame pass, and no intermediate
    // number would be seen.
    co_await platform::EndOfFrame{};
  }
  // The loop ends just short of the full amount and works in float, so the exact integer balance
  // is written last.
  if (_coinsText) _coinsText->text = std::to_string(SaveStore::Get().GetInt(keys::Coins));
}

// Craft 2 costs 5000 and craft 12 costs 500000. Numbers outside 2 to 12 return -1, which any
// balance would cover, so callers must keep to the range or test for it.
int CheckForLevelsInPlay::CraftPrice(int craftNumber) {
  static constexpr int kPrices[] = {5000, 8000, 15000, 25000, 35000, 50000, 100000, 150000, 200000, 300000, 500000};
  if (craftNumber < 2 || craftNumber > 12) return -1;
  return kPrices[craftNumber - 2];
}

void CheckForLevelsInPlay::ToCheckWhichCraftUse() {
  const SaveStore& store = SaveStore::Get();
  const int coins = store.GetInt(keys::Coins);
  bool offer = false;
  // Stops at the first craft that is both affordable and not yet bought. With 9000 coins and craft
  // 2 owned, craft 3 at 8000 triggers the offer.
  for (int k = 2; k <= 12 && !offer; ++k)
    offer = coins >= CraftPrice(k) && store.GetInt(SaveStore::Key(keys::BoughtCraft, k)) == 0;
  // The offer is up only when there is a craft to offer; the back key closes it first.
  SetActive(_panelRecomendation, offer);
  if (offer && _panelRecomendation) state::FrontendState::currenpanel = "panelRecomendation";
}

// Returns -1 for an unknown level, which PromoScene rejects before indexing.
int CheckForLevelsInPlay::PromoSceneIndex(int level) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  return row ? row->promoScene : -1;
}

bool CheckForLevelsInPlay::RaceLevel() const {
  const progress::LevelRow* row = progress::LevelTable::Row(levelNo);
  return row && row->category == progress::LevelCategory::Race;
}

void CheckForLevelsInPlay::PromoScene() {
  // Switches off the pivot's parent rather than the pivot itself; a pivot without a parent is left
  // active.
  if (camPivot && camPivot->transform().parent()) camPivot->transform().parent()->gameObject().SetActive(false);
  SetActive(controlsOfCraft, false);
  const int index = PromoSceneIndex(levelNo);
  if (index >= 0 && static_cast<std::size_t>(index) < promoScene.size()) SetActive(promoScene[index], true);
}

void CheckForLevelsInPlay::TimeDelyForGame() { platform::Time::SetTimeScale(0); }

void CheckForLevelsInPlay::VolumeDelay() { platform::AudioListener::volume = 0; }

// ---------------------------------------------------------------------------------------------
// Experience and rank

void CheckForLevelsInPlay::CheckForExpOnce() {
  // The mark is stored per level number, so replaying a finished level earns nothing more. It is
  // written after the award, and also when the level has no row and nothing was awarded.
  SaveStore& store = SaveStore::Get();
  const std::string tracker = SaveStore::Key(keys::exptracker, levelNo);
  if (store.GetInt(tracker) != 0) return;
  ExperienceAndRank();
  store.SetInt(tracker, 1);
}

void CheckForLevelsInPlay::ExperienceAndRank() {
  SaveStore& store = SaveStore::Get();
  const progress::LevelRow* row = progress::LevelTable::Row(levelNo);
  if (!row) return;
  const progress::Award& award = row->award;
  // Two kinds of award: one raises the stored totals to at least its values, the other adds to
  // them. With 300 points stored, a setting award of 100 leaves 300, while an adding one gives
  // 400.
  if (award.sets) {
    // Level 1's award sets a floor: played first after other levels, it must not take the
    // experience and rank they earned away.
    store.SetInt(keys::exp, std::max(store.GetInt(keys::exp), award.experience));
    store.SetInt(keys::rank, std::max(store.GetInt(keys::rank), award.ranks));
    return;
  }
  if (award.experience == 0 && award.ranks == 0) return;
  store.SetInt(keys::exp, store.GetInt(keys::exp) + award.experience);
  store.SetInt(keys::rank, store.GetInt(keys::rank) + award.ranks);
}

void CheckForLevelsInPlay::LevelRank() {
  // The rank read when the level started, before this level's award.
  const int insignia = RankInsignia::ForRank(rank);
  // Insignia 0 means there is nothing to show, and the rank objects are left untouched.
  if (insignia == 0) return;
  SetActive(animRankGivenShowAfterFinish, true);
  // All images are cleared first so that at most one insignia per list is visible.
  for (const auto& image : rankImages) SetActive(image, false);
  for (const auto& image : rankImagesLoadingFinish) SetActive(image, false);
  // A higher insignia already on record is not replaced by a lower one. An equal one passes, so
  // the current insignia is shown again after each level.
  if (rankonShoulder > insignia) return;
  // Insignia count from 1 and the image lists from 0, so insignia 3 uses entry 2. The two lists
  // are checked separately because they may differ in length.
  const std::size_t index = static_cast<std::size_t>(insignia - 1);
  if (index < rankImages.size()) SetActive(rankImages[index], true);
  if (index < rankImagesLoadingFinish.size()) SetActive(rankImagesLoadingFinish[index], true);
  SaveStore::Get().SetInt(keys::rankonshoulder, insignia);
}

}  // namespace play
