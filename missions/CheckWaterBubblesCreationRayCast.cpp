/*
 * Probes for water every frame and drops a copy of the splash template at the sensor. The
 * controlUpdate flag spaces the copies: Update sets it and the delayed ControlEveryThingDelay
 * clears it.
 */
#include "missions/CheckWaterBubblesCreationRayCast.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "play/AllCraftCollisionControls.h"

namespace missions {

using platform::GameObject;

REGISTER_COMPONENT(CheckWaterBubblesCreationRayCast) {
  using C = CheckWaterBubblesCreationRayCast;
  t.Field("Waves", &C::Waves).Method("ControlEveryThingDelay", &C::ControlEveryThingDelay);
}

void CheckWaterBubblesCreationRayCast::Start() { player = GameObject::FindWithTag("Player"); }

void CheckWaterBubblesCreationRayCast::Update() {
  platform::RaycastHit hit;
  if (!platform::Physics::Raycast(transform().position(), transform().forward(), hit, kReach)) return;
  // If Start found no player object, no splash is ever made.
  if (!hit.collider || !hit.collider->gameObject().TagContains("lb_groundTarget") || !player || controlUpdate) return;
  if (!play::AllCraftCollisionControls::levelFailed && Waves) {
    // Placed at the sensor itself, not at the point where the ray met the water.
    if (GameObject* splash = platform::Instantiate(*Waves, transform().position(), Waves->transform().rotation())) {
      splash->SetActive(true);
      platform::Destroy(splash, kSplashLifetime);  // eleven a second while skimming: they must not pile up
    }
  }
  // The cooldown also starts when the level has failed or no template is set.
  controlUpdate = true;
  Invoke(&CheckWaterBubblesCreationRayCast::ControlEveryThingDelay, kSplashEvery);
}

void CheckWaterBubblesCreationRayCast::ControlEveryThingDelay() { controlUpdate = false; }

}  // namespace missions
