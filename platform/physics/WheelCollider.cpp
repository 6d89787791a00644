/*
 * Registers the wheel's settings and keeps it in the physics world while enabled. The contact
 * results are not computed here; they are left to BulletWorld, a friend class.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

REGISTER_COMPONENT(WheelCollider) {
  t.Field("radius", &WheelCollider::radius)
      .Field("suspensionDistance", &WheelCollider::suspensionDistance)
      .Field("suspensionSpring", &WheelCollider::suspensionSpring)
      .Field("suspensionDamper", &WheelCollider::suspensionDamper)
      .Field("motorTorque", &WheelCollider::motorTorque)
      .Field("brakeTorque", &WheelCollider::brakeTorque)
      .Field("steerAngle", &WheelCollider::steerAngle)
      .Field("center", &WheelCollider::center);
}

void WheelCollider::OnEnable() {
  world_ = &PhysicsWorld::Current();
  world_->Add(*this);
}

void WheelCollider::OnDisable() {
  if (world_) world_->Remove(*this);
  world_ = nullptr;
  // Clears the last contact, so a disabled wheel neither reports ground nor keeps a pointer to a
  // collider that may be destroyed meanwhile.
  grounded_ = false;
  groundCollider_ = nullptr;
}

}  // namespace platform
