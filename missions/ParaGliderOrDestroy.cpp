/*
 * Judges the parachutist's touchdown through two physics callbacks that act only in a landing
 * level. The trigger callback handles the runway: it lowers the shared circle counter and, when
 * none are left, saves stars and progress at once but delays the freeze and the finish. The
 * collision callback handles hard contacts and schedules the failure. The delayed methods then set
 * the shared level flags, and the failure flag is checked before a finish is granted.
 */
#include "missions/ParaGliderOrDestroy.h"

#include "missions/MiniMap.h"
#include "missions/TimeCountDown.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/store/SaveStore.h"
#include "play/AllCraftCollisionControls.h"
#include "state/LevelState.h"
#include "presentation/FloatingText.h"
#include "play/LevelProgress.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"
#include "progress/PlayerTexts.h"

namespace missions {

using platform::SaveStore;
using play::AllCraftCollisionControls;
namespace keys = progress::keys;

REGISTER_COMPONENT(ParaGliderOrDestroy) {
  using P = ParaGliderOrDestroy;
  t.Field("levelNoOpen", &P::levelNoOpen)
      .Field("starL8", &P::starL8)
      .Field("chapter1LevelUnlock", &P::chapter1LevelUnlock)
      .Field("clapSound", &P::clapSound)
      .Field("_audioSource", &P::_audioSource)
      .Field("rigidBody", &P::rigidBody)
      .Field("controlTrigger", &P::controlTrigger)
      .Field("controlCollision", &P::controlCollision)
      .Method("TimeOptimizationForCircles", &P::TimeOptimizationForCircles)
      .Method("TimeDelay", &P::TimeDelay)
      .Method("LevelFailedTimeDelay", &P::LevelFailedTimeDelay)
      .Method("RigidBodyCons", &P::RigidBodyCons);
}

// More time left earns more: 45 s gives 3 stars, 25 s gives 2 and 12 s gives 1. The tests on the
// present count keep a slower run from lowering it, so a saved 3 stays 3 with 25 s left.
int ParaGliderOrDestroy::ApplyLevel8Stars(int& stars, float t) {
  int result = 0;
  if (stars < 2 && t <= 20) {
    result = 1;
  } else if (stars <= 2 && t >= 20 && t <= 30) {
    result = 2;
  } else if (stars <= 3 && t >= 40) {
    result = 3;
  }
  // With no band matched, both the caller's count and the store stay untouched.
  if (result == 0) return 0;
  stars = result;
  SaveStore::Get().SetInt(SaveStore::Key(keys::starl, 8), result);
  return result;
}

void ParaGliderOrDestroy::Start() {
  SaveStore& store = SaveStore::Get();
  levelNoOpen = store.GetInt(keys::LevelNoOpen);
  starL8 = store.GetInt(SaveStore::Key(keys::starl, 8));
  chapter1LevelUnlock = store.GetInt(keys::chap1LevelsLockImages);
  controlTrigger = false;
  // References set in the scene take precedence; the components on this object are the fallback.
  if (!_audioSource) _audioSource = GetComponent<platform::AudioSource>();
  if (!rigidBody) rigidBody = GetComponent<platform::Rigidbody>();
}

// The level table decides, not a fixed level number; a level without a row is no landing level.
bool ParaGliderOrDestroy::LandingLevel() const {
  const progress::LevelRow* row = progress::LevelTable::Row(levelNoOpen);
  return row && row->parachuteLanding;
}

void ParaGliderOrDestroy::OnTriggerEnter(platform::Collider& other) {
  if (!LandingLevel()) return;
  platform::GameObject& runway = other.gameObject();
  // While controlTrigger is up, another runway contact cannot lower the counter again.
  if (runway.TagContains("runway") && !controlTrigger) {
    if (presentation::FloatingText* floating = presentation::FloatingText::instance) {
      floating->InitializeScriptableText(0, runway.transform().position(),
                                        std::string(progress::PlayerTexts::Get("reward_jump_landing").Pick(platform::SaveStore::Get().GetString(progress::keys::lang))));
    }
    if (_audioSource && clapSound) _audioSource->PlayOneShot(clapSound, 0.9f);
    controlTrigger = true;
    AllCraftCollisionControls::_circleCounter -= 1;
    if (AllCraftCollisionControls::_circleCounter <= 0) {
      MiniMap::Hide();
      // The time left is read at touchdown, so the 2 s wait before the finish costs no stars.
      ApplyLevel8Stars(starL8, TimeCountDown::_countDownTimeLeft);
      Invoke(&ParaGliderOrDestroy::RigidBodyCons, 0.5f);
      Invoke(&ParaGliderOrDestroy::TimeDelay, 2.0f);
      play::LevelProgress::Story(chapter1LevelUnlock, 8);
    }
  }
  Invoke(&ParaGliderOrDestroy::TimeOptimizationForCircles, 0.5f);
}

void ParaGliderOrDestroy::OnCollisionEnter(const platform::Collision& collision) {
  if (!LandingLevel() || !collision.gameObject) return;
  const platform::GameObject& other = *collision.gameObject;
  const bool hard = other.TagContains("environment") || other.TagContains("enemy") || other.TagContains("lb_groundTarget");
  // One crash is enough: later contacts neither vibrate nor schedule another failure, and a
  // finished level can no longer be failed here.
  if (!hard || controlCollision || AllCraftCollisionControls::levelFinished) return;
  platform::Device::Vibrate();
  if (_audioSource && clapSound) _audioSource->PlayOneShot(clapSound, 2.0f);
  Invoke(&ParaGliderOrDestroy::LevelFailedTimeDelay, 0.1f);
  controlCollision = true;
}

void ParaGliderOrDestroy::TimeOptimizationForCircles() { controlTrigger = false; }

void ParaGliderOrDestroy::TimeDelay() {
  // A crash during the wait after landing raises levelFailed first, and the finish is then
  // withheld.
  if (!AllCraftCollisionControls::levelFailed) AllCraftCollisionControls::levelFinished = true;
}

void ParaGliderOrDestroy::LevelFailedTimeDelay() {
  // The cause is noted before the flag goes up, so whoever reacts to the flag finds it in place.
  state::LevelState::NoteFailure(state::FailureCause::LostItems);
  AllCraftCollisionControls::levelFailed = true;
}

void ParaGliderOrDestroy::RigidBodyCons() {
  if (rigidBody) rigidBody->SetConstraints(platform::RigidbodyConstraints::FreezeAll);
}

}  // namespace missions
