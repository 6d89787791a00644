/*
 * Fires a laser on each press of mouse button 0. Update starts a coroutine that casts a ray, draws
 * the beam, shows a floating text and lowers the target's health. Renderer, sounds, texts and
 * health are each optional, so a missing one drops only its own effect.
 */
#include "missions/Attack.h"

#include <string>

#include "flight/AudioManager.h"
#include "missions/Health.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "presentation/FloatingText.h"

namespace missions {

using platform::Vector3;

REGISTER_COMPONENT(Attack) { t.Field("laserStartPoint", &Attack::laserStartPoint).Field("layerMask", &Attack::layerMask); }

void Attack::Start() { lr = GetComponent<platform::LineRenderer>(); }

void Attack::Update() {
  if (platform::Input::GetMouseButtonDown(0)) StartCoroutine(StartLaser());
}

platform::Routine Attack::StartLaser() {
  presentation::FloatingText* floating = presentation::FloatingText::instance;
  if (lr) lr->SetEnabled(true);
  if (flight::AudioManager* sounds = flight::AudioManager::instance) sounds->PlayClip(2, transform().position());
  // Only the origin comes from laserStartPoint; the direction is this object's forward, so turning
  // the start point does not change the aim.
  const Vector3 start = laserStartPoint ? laserStartPoint->position() : transform().position();
  if (lr) lr->SetPosition(0, start);
  // The result is a member that outlives the shot, so the previous target is cleared first.
  hit = {};
  if (!platform::Physics::Raycast(start, transform().forward(), hit, kRange, layerMask) || !hit.transform) {
    if (lr) lr->SetPosition(1, start + transform().forward() * kRange);
    if (floating) floating->InitializeScriptableText(3, transform().position(), "miss");
  } else {
    if (lr) lr->SetPosition(1, hit.point);
    Health* health = hit.transform->gameObject().GetComponent<Health>();
    // One of the three values 0, 1 and 2 gives the 10000 hit; the other two give 100 to 1999.
    if (platform::Random::IntInclusive(0, 2) == 1) {
      if (floating) floating->InitializeScriptableText(2, hit.point, "10000");
      if (health) health->DecreaseHealth(10000);
    } else {
      const int n = platform::Random::IntInclusive(100, 1999);
      if (floating) floating->InitializeScriptableText(1, hit.point, std::to_string(n));
      if (health) health->DecreaseHealth(static_cast<float>(n));
    }
  }
  // Waiting one frame lets the beam be drawn before it is switched off.
  co_await platform::NextFrame{};
  if (lr) lr->SetEnabled(false);
}

}  // namespace missions
