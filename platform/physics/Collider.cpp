/*
 * Keeps a collider registered with a physics world for as long as it is enabled.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

REGISTER_COMPONENT(Collider) { t.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center); }

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() {
  // Remembered so that OnDisable leaves the world that was joined, even if Current() has changed.
  world_ = &PhysicsWorld::Current();
  world_->Add(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Remove(*this);
  world_ = nullptr;
}

}  // namespace platform
