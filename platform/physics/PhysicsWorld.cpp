/*
 * Hands the work of the physics module to BulletWorld, so that users of this class never see
 * Bullet types. Components register through the Add and Remove overloads, the engine drives
 * PhysicsStep, and queries pass straight through. Only gravity and the layer matrix are held here;
 * BulletWorld receives a reference to this object when it is built.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletWorld.h"

namespace platform {

// bullet_ is declared last, so gravity_ and ignore_ are already initialised when BulletWorld
// receives *this, and they outlive it on destruction. Keep that member order.
PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<BulletWorld>(*this)) {}
// Defined here because unique_ptr needs the complete BulletWorld to delete it, and the header only
// declares the class.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().GetOrCreateModule<PhysicsWorld>(); }

void PhysicsWorld::PhysicsStep(float dt) { bullet_->Step(dt); }

void PhysicsWorld::Add(Rigidbody& body) { bullet_->Add(body); }
void PhysicsWorld::Remove(Rigidbody& body) { bullet_->Remove(body); }
void PhysicsWorld::Add(Collider& collider) { bullet_->Add(collider); }
void PhysicsWorld::Remove(Collider& collider) { bullet_->Remove(collider); }
void PhysicsWorld::Add(WheelCollider& wheel) { bullet_->Add(wheel); }
void PhysicsWorld::Remove(WheelCollider& wheel) { bullet_->Remove(wheel); }
void PhysicsWorld::Add(Joint& joint) { bullet_->Add(joint); }
void PhysicsWorld::Remove(Joint& joint) { bullet_->Remove(joint); }

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, const QueryOptions& options,
                           RaycastHit* hit) {
  return bullet_->Raycast(origin, direction, maxDistance, options, hit);
}
std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 const QueryOptions& options) {
  return bullet_->RaycastAll(origin, direction, maxDistance, options);
}
bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              const QueryOptions& options, RaycastHit* hit) {
  return bullet_->SphereCast(origin, radius, direction, maxDistance, options, hit);
}
std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, const QueryOptions& options) {
  return bullet_->OverlapSphere(center, radius, options);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // Must come before the shifts and array accesses below: ignore_ has 32 entries, and shifting a
  // 32-bit value by 32 or more is undefined.
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
    Log::Error("physics: layers are 0..31, not " + std::to_string(layerA) + " and " + std::to_string(layerB));
    return;
  }
  if (ignore) {
    // Both rows are written to keep the matrix symmetric. Ignoring layers 3 and 8 sets bit 8 in
    // ignore_[3] and bit 3 in ignore_[8]; a layer paired with itself sets one bit twice.
    ignore_[layerA] |= 1u << layerB;
    ignore_[layerB] |= 1u << layerA;
  } else {
    ignore_[layerA] &= ~(1u << layerB);
    ignore_[layerB] &= ~(1u << layerA);
  }
}

bool PhysicsWorld::IgnoresLayerCollision(int layerA, int layerB) const {
  // Layers out of range count as not ignored, here without a log entry.
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
  // One row is enough, since IgnoreLayerCollision keeps both in step.
  return (ignore_[layerA] >> layerB) & 1u;
}

unsigned PhysicsWorld::IdOf(const Collider& collider) const { return bullet_->IdOf(collider); }

}  // namespace platform
