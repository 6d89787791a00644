/*
 * Ties a joint's membership of the physics world to its enabled state: enabling looks up the
 * current world and joins it, disabling leaves that same stored world.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

REGISTER_COMPONENT(Joint) {
  t.Field("connectedBody", &Joint::connectedBody)
      .Field("anchor", &Joint::anchor)
      .Field("axis", &Joint::axis)
      .Field("enableCollision", &Joint::enableCollision);
}

void Joint::OnEnable() {
  world_ = &PhysicsWorld::Current();
  world_->Add(*this);
}

void Joint::OnDisable() {
  if (world_) world_->Remove(*this);
  world_ = nullptr;
}

}  // namespace platform
