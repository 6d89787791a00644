/*
 * Sets up and tears down the Bullet world, keeps a record for each registered component, and
 * decides which pairs may collide and what a query may report. Adding a body, collider or joint
 * marks it for Flush to build, while removal acts at once because records hold raw pointers to the
 * components. Bullet's user pointer leads from a collision object to the Tag inside its record,
 * and the pair rules and query helpers start from that tag. An object without a tag takes part in
 * nothing.
 */
#include "platform/physics/BulletWorld.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorldShared.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace platform {

using namespace bullet;

// Declared in BulletWorldShared.h for the other parts.
void bullet::SetKinematicFlags(btRigidBody& body) {
  // Bullet marks a body created with zero mass as static, so that flag has to go when the
  // kinematic one is set.
  body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                         btCollisionObject::CF_KINEMATIC_OBJECT);
  // Bounds of sleeping objects are not refreshed in this world, so a kinematic object that fell
  // asleep would be moved without the broadphase noticing.
  body.forceActivationState(DISABLE_DEACTIVATION);
}

// Layers are checked when Bullet is about to test a pair, so the matrix can change at any time.
class BulletWorld::Dispatcher : public btCollisionDispatcher {
 public:
  Dispatcher(BulletWorld& world, btCollisionConfiguration* configuration)
      : btCollisionDispatcher(configuration), world_(world) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    const Tag* ta = TagOf(a);
    const Tag* tb = TagOf(b);
    return ta && tb && world_.LayersCollide(*ta, *tb);
  }

 private:
  BulletWorld& world_;
};

// Stands in for Bullet's own group and mask test. It is asked when a pair forms, so a changed
// body, trigger or dynamic flag counts once the object is taken out of the world and added again.
class BulletWorld::PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const BulletWorld& world) : world_(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Tag* a = TagOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const Tag* b = TagOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    return a && b && world_.PairWanted(*a, *b);
  }

 private:
  const BulletWorld& world_;
};

BulletWorld::BulletWorld(PhysicsWorld& owner) : owner_(owner) {
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<Dispatcher>(*this, configuration_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  filter_ = std::make_unique<PairFilter>(*this);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     configuration_.get());
  // Gravity, forces and drag are applied by the wrapper before each step.
  world_->setGravity(btVector3(0, 0, 0));
  // Static colliders sleep; only what moves needs its bounds refreshed.
  world_->setForceUpdateAllAabbs(false);
  // Bullet's default is 10; more iterations make joints and stacks stiffer at the price of time
  // per step.
  world_->getSolverInfo().m_numIterations = 20;
}

// Members are destroyed in reverse order, so the records would go before world_ and leave it with
// dangling pointers. Everything is therefore taken out of the world here first, joints ahead of
// the bodies they connect.
BulletWorld::~BulletWorld() {
  for (auto& j : joints_) DropJoint(*j);
  for (auto& c : colliders_) RemoveObject(*c);
  for (auto& b : bodies_) RemoveBodyObject(*b);
}

// ---------------------------------------------------------------------------------------------
// Registration. Adding only marks work; the next step or query builds it.

void BulletWorld::Add(Rigidbody& rb) {
  if (bodyIndex_.count(&rb)) return;
  auto record = std::make_unique<BodyRecord>();
  record->rb = &rb;
  record->id = nextId_++;
  bodyIndex_[&rb] = record.get();
  bodies_.push_back(std::move(record));
  // Colliders registered earlier may belong to this new body, so existing attachments are looked
  // at again.
  attachmentsDirty_ = pending_ = true;
}

void BulletWorld::Remove(Rigidbody& rb) {
  auto it = bodyIndex_.find(&rb);
  if (it == bodyIndex_.end()) return;
  BodyRecord* b = it->second;
  RemoveBodyObject(*b);
  for (auto& c : colliders_) {
    if (c->body != b) continue;
    // With no body and role None, the collider is resolved afresh: it may find another body
    // further up the hierarchy or become static.
    c->body = nullptr;
    c->role = ColliderRecord::Role::None;
    c->childIndex = -1;
    c->dirty = true;
  }
  bodyIndex_.erase(it);
  bodies_.erase(std::find_if(bodies_.begin(), bodies_.end(), [b](auto& p) { return p.get() == b; }));
  attachmentsDirty_ = pending_ = true;
}

void BulletWorld::Add(Collider& collider) {
  if (colliderIndex_.count(&collider)) return;
  auto record = std::make_unique<ColliderRecord>();
  record->collider = &collider;
  record->id = nextId_++;
  colliderIndex_[&collider] = record.get();
  colliders_.push_back(std::move(record));
  pending_ = true;
}

void BulletWorld::Remove(Collider& collider) {
  auto it = colliderIndex_.find(&collider);
  if (it == colliderIndex_.end()) return;
  ColliderRecord* c = it->second;
  if (BodyRecord* b = c->body) {
    // The compound points at a shape that is freed with this record, so the child must leave it
    // now and cannot wait for the next Flush.
    if (c->role == ColliderRecord::Role::Child && b->compound && c->childIndex >= 0 &&
        c->childIndex < static_cast<int>(b->children.size())) {
      // Bullet moves the last child into the freed slot; the list follows it.
      const int index = c->childIndex;
      b->compound->removeChildShapeByIndex(index);
      // With children A, B, C and A removed, C takes slot 0: the list becomes C, B and C's
      // childIndex changes from 2 to 0.
      std::swap(b->children[index], b->children.back());
      b->children[index]->childIndex = index;
      b->children.pop_back();
    }
    b->riders.erase(std::remove(b->riders.begin(), b->riders.end(), c), b->riders.end());
    // The remaining children need a new inertia and sweep size, which RebuildBody works out.
    b->dirty = true;
  }
  RemoveObject(*c);
  contacts_.Forget(c->id);
  for (auto& w : wheels_)
    if (w.wheel->groundCollider_ == &collider) w.wheel->groundCollider_ = nullptr;
  colliderIndex_.erase(it);
  colliders_.erase(std::find_if(colliders_.begin(), colliders_.end(), [c](auto& p) { return p.get() == c; }));
  pending_ = true;
}

void BulletWorld::Add(WheelCollider& wheel) {
  for (auto& w : wheels_)
    if (w.wheel == &wheel) return;
  wheels_.push_back(WheelRecord{&wheel, nextId_++});
}

void BulletWorld::Remove(WheelCollider& wheel) {
  wheels_.erase(std::remove_if(wheels_.begin(), wheels_.end(), [&](const WheelRecord& w) { return w.wheel == &wheel; }),
                wheels_.end());
}

void BulletWorld::Add(Joint& joint) {
  for (auto& j : joints_)
    if (j->joint == &joint) return;
  auto record = std::make_unique<JointRecord>();
  record->joint = &joint;
  record->id = nextId_++;
  joints_.push_back(std::move(record));
  pending_ = true;
}

void BulletWorld::Remove(Joint& joint) {
  auto it = std::find_if(joints_.begin(), joints_.end(), [&](auto& j) { return j->joint == &joint; });
  if (it == joints_.end()) return;
  DropJoint(**it);
  joints_.erase(it);
}

unsigned BulletWorld::IdOf(const Collider& collider) const {
  auto it = colliderIndex_.find(&collider);
  // Ids start at 1, so 0 is free to mean "not registered".
  return it == colliderIndex_.end() ? 0 : it->second->id;
}

// ---------------------------------------------------------------------------------------------
// Pair rules.

bool BulletWorld::PairWanted(const Tag& a, const Tag& b) const {
  if (a.body && a.body == b.body) return false;  // parts of one body never touch each other
  // Triggers need a rigid body on one side (kinematic counts); contacts need a moving body.
  if (a.trigger || b.trigger) return a.body || b.body;
  // Two static colliders, or a static one and a kinematic body, therefore form no contact pair.
  return a.dynamic || b.dynamic;
}

// For a compound the layer is that of the rigid body's object, not of the child that was touched.
// Queries differ: Accepts reads the collider's own layer.
bool BulletWorld::LayersCollide(const Tag& a, const Tag& b) const {
  if (!a.layerObject || !b.layerObject) return true;
  return !owner_.IgnoresLayerCollision(a.layerObject->layer(), b.layerObject->layer());
}

// Finds the collider behind a hit; index is the child slot in the compound. With a single child
// the index is ignored, and with several an index out of range gives null.
BulletWorld::ColliderRecord* BulletWorld::Resolve(const Tag& tag, int index) const {
  if (tag.collider) return tag.collider;
  if (!tag.body) return nullptr;
  const auto& children = tag.body->children;
  if (children.size() == 1) return children.front();
  if (index >= 0 && index < static_cast<int>(children.size())) return children[index];
  return nullptr;
}

bool BulletWorld::Accepts(const ColliderRecord& c, const Options& o, bool hitTriggers) const {
  if (c.trigger && !hitTriggers) return false;
  if (o.exclude && c.body && c.body->rb == o.exclude) return false;
  const int layer = c.collider->gameObject().layer();
  // Shifting by a count outside 0 to 31 is undefined, so such layers are rejected. For layer 3 and
  // mask 8, 8 >> 3 leaves bit 0 set and the collider passes.
  if (layer < 0 || layer > 31) return false;
  return (static_cast<unsigned>(o.layerMask) >> layer) & 1u;
}

bool BulletWorld::ProxyPasses(const btCollisionObject* o, const Options& options, bool hitTriggers) const {
  const Tag* tag = TagOf(o);
  if (!tag) return false;
  if (tag->collider) return Accepts(*tag->collider, options, hitTriggers);
  return !(options.exclude && tag->body && tag->body->rb == options.exclude);  // children are checked per hit
}

RaycastHit BulletWorld::MakeHit(const ColliderRecord& c, const btVector3& point, const btVector3& normal,
                                float distance) const {
  RaycastHit hit;
  hit.collider = c.collider;
  hit.rigidbody = c.body ? c.body->rb : nullptr;
  // A hit on a part of a body reports the body's transform, while hit.collider still names the
  // part.
  hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c.collider->transform();
  hit.point = FromBt(point);
  hit.normal = FromBt(normal).normalized();
  hit.distance = distance;
  return hit;
}

}  // namespace platform
