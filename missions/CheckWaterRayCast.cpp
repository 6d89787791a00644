/*
 * Probes below the craft each frame and, on water, raises the shared failure and crash flags.
 */
#include "missions/CheckWaterRayCast.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "play/AllCraftCollisionControls.h"

namespace missions {

using play::AllCraftCollisionControls;

REGISTER_COMPONENT(CheckWaterRayCast) {}

void CheckWaterRayCast::Update() {
  platform::RaycastHit hit;
  // Turned with the sensor, so a craft flying upside down casts this ray upwards and can skim
  // water unnoticed.
  const platform::Vector3 down = transform().TransformDirection(platform::Vector3::down());
  if (!platform::Physics::Raycast(transform().position(), down, hit, kReach)) return;
  if (!hit.collider || !hit.collider->gameObject().TagContains("lb_groundTarget")) return;
  AllCraftCollisionControls::levelFailed = true;
  AllCraftCollisionControls::infoCrashOfCraft = true;
}

}  // namespace missions
