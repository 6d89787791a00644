/*
 * Puts the class-wide fields back to their starting values, one struct at a time, with
 * GameState::Reset running them all. Static fields are initialised once per process, so each value
 * here has to match the initialiser in the header, and a new field needs its own line or it
 * carries over into the next run.
 */
#include "state/GameState.h"

#include "platform/rewards/FortuneWheel.h"

namespace state {

void LevelState::Reset() {
  levelFinished = false;
  levelFailed = false;
  infoCrashOfCraft = false;
  failureCause = FailureCause::None;
  _circleCounter = 0;
  _stuntConter = 0;
  _parachuteCounter = 0;
  _parachuteWasted = 0;
  _stuntFireWater = 0;
  missileHitCounter = 0;
  misswaterinfoFireThrow = false;
  infoAboutLevel7SGS = false;
  // Lets go of the checkpoint object, so no reference from the previous run remains.
  InstantiatedObjChckPnt = nullptr;
  goForRace = false;
  _CheckedCraftInSceneActive = 0;
}

void FlightState::Reset() {
  animStartPause = false;
  infoAboutTrottleValueForallLevel = false;
  ignoreInputAxisBarControl = false;
  gameFinishUpdate = false;
  infoBreak = false;
  singleSpeed = false;
  doubleSpeed = false;
  maxRollAngle = kDefaultMaxAngle;
  maxPitchAngle = kDefaultMaxAngle;
}

void MissionState::Reset() {
  // These names mean the structs nested in MissionState, not the game classes called the same.
  TimeCountDown::_countDownTimeLeft = 0;
  EnemyCraftRacing::finishtrue = false;
  WayPointMovmentAI::finishtrue = false;
  DestroySelf::parachuteWasted = false;
  DestroySelf::controlTrigger = false;
  CatchBalloons::_stuntCounter = 0;
  MissileMove::activeAgain = false;
  SpikeBallKillersFourthLevel::spikeBallCounter = 0;
  SpikeBallKillersFourthLevel::controlUpdate = false;
  WaterMoveTowardsFire::infoOfCollisionOfWaterwithFire = false;
}

void PresentationState::Reset() {
  fadeInOutInfo = false;
  part_1_FadeInOutInfo = false;
  CutScenesMissileMove::activeAgain = false;
}

void FrontendState::Reset() {
  currentState = MainMenuState::MainMenuScreen;
  currenpanel.reset();
  // The wheel's free-turn flag is class-wide in the engine's wheel; a fresh game has none.
  platform::FortuneWheel::freeTurnAvailable = false;
}

void ServicesState::Reset() { ManagerScript::Counter = 0; }

// The order of the calls does not matter, since no two of them write the same field.
void GameState::Reset() {
  LevelState::Reset();
  FlightState::Reset();
  MissionState::Reset();
  PresentationState::Reset();
  FrontendState::Reset();
  ServicesState::Reset();
  progress::BriefingFlag::infoOfFadeAcceptCross = false;
}

}  // namespace state
