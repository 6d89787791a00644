#pragma once
// The engine's physics module. Each fixed step it
//   1. builds what was enabled or changed since the last step (scene loading only marks work),
//      and follows transforms that game code moved (bodies teleport, static colliders move),
//   2. runs the wheels, applies the gathered forces, gravity, freezes and drag,
//   3. steps Bullet once by exactly the fixed delta,
//   4. writes body poses to their transforms,
//   5. turns Bullet's contact manifolds into trigger enter / stay / exit and collision enter and
//      sends them, in an order set by registration ids, to the colliders' objects and to their
//      rigid bodies' objects.
// Game code reaches it through Physics and the components; Bullet stays inside this folder.
#include <memory>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Vector3.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class BulletWorld;
class Collider;
class Joint;
class Rigidbody;
class WheelCollider;

class PhysicsWorld : public EngineModule {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The current engine's world, created on first use.
  static PhysicsWorld& Current();

  void PhysicsStep(float dt) override;

  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(WheelCollider& wheel);
  void Remove(WheelCollider& wheel);
  void Add(Joint& joint);
  void Remove(Joint& joint);

  struct QueryOptions {
    int layerMask = ~0;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    const Rigidbody* exclude = nullptr;  // skip this body's colliders
  };
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, const QueryOptions& options, RaycastHit* hit);
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, const QueryOptions& options);
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, const QueryOptions& options,
                  RaycastHit* hit);
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, const QueryOptions& options);

  void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
  bool IgnoresLayerCollision(int layerA, int layerB) const;
  Vector3 gravity() const { return gravity_; }
  void SetGravity(Vector3 g) { gravity_ = g; }

  // Registration id of a collider (0 when it is not in the world); contacts are ordered by it.
  unsigned IdOf(const Collider& collider) const;

 private:
  Vector3 gravity_ = {0, -9.81f, 0};
  unsigned ignore_[32] = {};
  std::unique_ptr<BulletWorld> bullet_;
};

}  // namespace platform
