/*
 * Flies a cut-scene projectile into its target and reports the hit. Start finds the target by tag,
 * Update moves towards it through Home, and the collision raises the shared end flag, removes the
 * target and schedules the projectile's own removal. A timer set in Start removes a projectile
 * that hits nothing.
 */
#include "presentation/CutScenesMissileMove.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/SaveStore.h"
#include "presentation/AllCutScenesScript.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"

namespace presentation {

using platform::GameObject;
using platform::Vector3;

REGISTER_COMPONENT(CutScenesMissileMove) {
  using C = CutScenesMissileMove;
  t.Field("blast", &C::blast)
      .Field("clipSoundDestroy", &C::clipSoundDestroy)
      .Field("_audioSource", &C::_audioSource)
      .Method("ControlCollission", &C::ControlCollission)
      .Method("MessileDestroy", &C::MessileDestroy);
}

// MoveTowards stops at the target instead of overshooting. Facing it comes last, so the next
// forward step already points the right way. At dt = 0.02 the steps are 4.6 forward and up to 30
// homing.
void CutScenesMissileMove::Home(platform::Transform& projectile, const Vector3& target, float dt) {
  projectile.Translate(Vector3::forward() * (kForwardSpeed * dt));
  projectile.SetPosition(Vector3::MoveTowards(projectile.position(), target, kHomingSpeed * dt));
  projectile.LookAt(target);
}

void CutScenesMissileMove::Start() {
  target = GameObject::FindWithTag("cutsceneenemy");
  // This also covers a scene without a target, where Update does not move the projectile.
  Invoke(&CutScenesMissileMove::MessileDestroy, kLifetime);
  levelNoOpen = platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen);
  if (!_audioSource) _audioSource = GetComponent<platform::AudioSource>();
  // The flag is shared and outlives the projectile that set it, so a new one clears it before its
  // own hit.
  activeAgain = false;
}

void CutScenesMissileMove::Update() {
  if (target) Home(transform(), target->transform().position(), platform::Time::deltaTime());
}

void CutScenesMissileMove::OnCollisionEnter(const platform::Collision& collision) {
  GameObject* other = collision.gameObject;
  // Further contacts of the same hit are dropped while activeAgain is set, so the blast and the
  // sound come once.
  if (!other || !other->TagContains("cutsceneenemy") || activeAgain) return;
  AllCutScenesScript::fadeInOutInfo = true;
  activeAgain = true;
  const progress::LevelRow* row = progress::LevelTable::Row(levelNoOpen);
  if (row && row->cutSceneLaunch == progress::CutSceneLaunch::Missile) {
    if (blast) {
      if (GameObject* effect = platform::Instantiate(*blast, transform().position(), transform().rotation()))
        effect->SetActive(true);
    }
    if (_audioSource && clipSoundDestroy) _audioSource->PlayOneShot(clipSoundDestroy, 0.6f);
  } else {
    // A water drop goes at once, while a missile stays until the 0.3 s call below, since its own
    // audio source plays the sound.
    platform::Destroy(&gameObject());
  }
  platform::Destroy(other);
  Invoke(&CutScenesMissileMove::ControlCollission, 3.0f);
  Invoke(&CutScenesMissileMove::MessileDestroy, 0.3f);
}

void CutScenesMissileMove::ControlCollission() { activeAgain = false; }
void CutScenesMissileMove::MessileDestroy() { platform::Destroy(&gameObject()); }

}  // namespace presentation
