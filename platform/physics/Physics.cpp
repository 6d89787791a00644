/*
 * Static front door to the current engine's physics world. Each call looks the world up afresh,
 * packs the layer mask and trigger choice into QueryOptions where needed, and forwards. Without a
 * current engine, queries find nothing and setters do nothing, so callers need no check of their
 * own.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

bool Physics::queriesHitTriggers = true;

namespace {
// HasCurrent is asked first because PhysicsWorld::Current goes through Engine::Current. With an
// engine present, even a plain query creates the world if it does not exist yet.
PhysicsWorld* World() { return Engine::HasCurrent() ? &PhysicsWorld::Current() : nullptr; }
PhysicsWorld::QueryOptions Options(int layerMask, QueryTriggerInteraction q) {
  PhysicsWorld::QueryOptions o;
  o.layerMask = layerMask;
  o.triggers = q;
  return o;
}
}  // namespace

// Without an engine this returns false and leaves hit as the caller passed it, so read hit only
// after true.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
  PhysicsWorld* w = World();
  return w && w->Raycast(origin, direction, maxDistance, Options(layerMask, q), &hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
  PhysicsWorld* w = World();
  // The null hit says that only the yes or no is wanted.
  return w && w->Raycast(origin, direction, maxDistance, Options(layerMask, QueryTriggerInteraction::UseGlobal), nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
  PhysicsWorld* w = World();
  return w ? w->RaycastAll(origin, direction, maxDistance, Options(layerMask, q)) : std::vector<RaycastHit>{};
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction q) {
  PhysicsWorld* w = World();
  return w && w->SphereCast(origin, radius, direction, maxDistance, Options(layerMask, q), &hit);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction q) {
  PhysicsWorld* w = World();
  return w ? w->OverlapSphere(center, radius, Options(layerMask, q)) : std::vector<Collider*>{};
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (PhysicsWorld* w = World()) w->IgnoreLayerCollision(layerA, layerB, ignore);
}

// False can also mean that there is no engine or that a layer lies outside 0..31.
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsWorld* w = World();
  return w && w->IgnoresLayerCollision(layerA, layerB);
}

Vector3 Physics::gravity() {
  PhysicsWorld* w = World();
  // Same value as the initial gravity_ in PhysicsWorld; change both together, or the answer will
  // depend on whether an engine exists.
  return w ? w->gravity() : Vector3{0, -9.81f, 0};
}

void Physics::SetGravity(Vector3 g) {
  // Without an engine the value is dropped, not kept for a world created later.
  if (PhysicsWorld* w = World()) w->SetGravity(g);
}

}  // namespace platform
