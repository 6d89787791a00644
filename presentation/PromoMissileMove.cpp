/*
 * Steers a projectile at a target looked up once at its start, then destroys both on contact. The
 * steering is shared with the cut-scene missiles.
 */
#include "presentation/PromoMissileMove.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "presentation/CutScenesMissileMove.h"

namespace presentation {

using platform::GameObject;

REGISTER_COMPONENT(PromoMissileMove) {}

void PromoMissileMove::Start() { target = GameObject::FindWithTag("cutsceneenemy"); }

void PromoMissileMove::Update() {
  if (target) CutScenesMissileMove::Home(transform(), target->transform().position(), platform::Time::deltaTime());
}

void PromoMissileMove::OnCollisionEnter(const platform::Collision& collision) {
  GameObject* other = collision.gameObject;
  if (!other || !other->TagContains("cutsceneenemy") || activeAgain) return;
  // Set before the destruction, so another contact reported for this projectile cannot remove a
  // second object.
  activeAgain = true;
  platform::Destroy(&gameObject());
  platform::Destroy(other);
}

}  // namespace presentation
