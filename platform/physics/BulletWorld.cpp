#include "platform/physics/BulletWorld.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelSolver.h"

namespace platform {
namespace {

constexpr float kTouching = 0.005f;   // contact distance (m) that still counts as touching
constexpr float kLongestRay = 1e6f;   // what an unlimited query is cut to
constexpr float kFriction = 0.6f;
constexpr float kWheelGrip = 1.0f;    // tyre friction coefficient
constexpr float kMinimumMass = 1e-7f;
constexpr float kSleepLinear = 0.1f;  // m/s
constexpr float kSleepAngular = 0.1f; // rad/s

bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxOf(Vector3 v) { return std::max(v.x, std::max(v.y, v.z)); }

float WrapPi(float a) {
  while (a > Mathf::PI) a -= 2 * Mathf::PI;
  while (a <= -Mathf::PI) a += 2 * Mathf::PI;
  return a;
}

// Signed angle (radians) of the twist part of q about a unit axis.
float TwistAngle(const Quaternion& q, const Vector3& axis) {
  const float along = q.x * axis.x + q.y * axis.y + q.z * axis.z;
  return WrapPi(2.0f * std::atan2(along, q.w));
}

void SetKinematicFlags(btRigidBody& body) {
  body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                         btCollisionObject::CF_KINEMATIC_OBJECT);
  body.forceActivationState(DISABLE_DEACTIVATION);
}

// Axes as the columns of a rotation: x along the twist axis, z along the swing axis.
btMatrix3x3 JointBasis(Vector3 twist, Vector3 swing) {
  Vector3 x = twist.normalized();
  Vector3 z = Vector3::ProjectOnPlane(swing, x).normalized();
  if (z == Vector3::zero()) z = Vector3::ProjectOnPlane(std::fabs(x.y) < 0.9f ? Vector3::up() : Vector3::right(), x).normalized();
  Vector3 y = Vector3::Cross(z, x);
  return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

bool HitTriggers(const PhysicsWorld::QueryOptions& o) {
  return o.triggers == QueryTriggerInteraction::Collide ||
         (o.triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

}  // namespace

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
  world_->getSolverInfo().m_numIterations = 20;
}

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
  attachmentsDirty_ = pending_ = true;
}

void BulletWorld::Remove(Rigidbody& rb) {
  auto it = bodyIndex_.find(&rb);
  if (it == bodyIndex_.end()) return;
  BodyRecord* b = it->second;
  RemoveBodyObject(*b);
  for (auto& c : colliders_) {
    if (c->body != b) continue;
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
    if (c->role == ColliderRecord::Role::Child && b->compound && c->childIndex >= 0 &&
        c->childIndex < static_cast<int>(b->children.size())) {
      // Bullet moves the last child into the freed slot; the list follows it.
      const int index = c->childIndex;
      b->compound->removeChildShapeByIndex(index);
      std::swap(b->children[index], b->children.back());
      b->children[index]->childIndex = index;
      b->children.pop_back();
    }
    b->riders.erase(std::remove(b->riders.begin(), b->riders.end(), c), b->riders.end());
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
  return it == colliderIndex_.end() ? 0 : it->second->id;
}

// ---------------------------------------------------------------------------------------------
// Pair rules.

bool BulletWorld::PairWanted(const Tag& a, const Tag& b) const {
  if (a.body && a.body == b.body) return false;  // parts of one body never touch each other
  // Triggers need a rigid body on one side (kinematic counts); contacts need a moving body.
  if (a.trigger || b.trigger) return a.body || b.body;
  return a.dynamic || b.dynamic;
}

bool BulletWorld::LayersCollide(const Tag& a, const Tag& b) const {
  if (!a.layerObject || !b.layerObject) return true;
  return !owner_.IgnoresLayerCollision(a.layerObject->layer(), b.layerObject->layer());
}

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
  hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c.collider->transform();
  hit.point = FromBt(point);
  hit.normal = FromBt(normal).normalized();
  hit.distance = distance;
  return hit;
}

// ---------------------------------------------------------------------------------------------
// Building.

BulletWorld::BodyRecord* BulletWorld::RegisteredBody(const Rigidbody* rb) const {
  if (!rb) return nullptr;
  auto it = bodyIndex_.find(rb);
  return it == bodyIndex_.end() ? nullptr : it->second;
}

BulletWorld::BodyRecord* BulletWorld::FindBodyFor(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->parent())
    for (auto& c : t->gameObject().components())
      if (auto* rb = dynamic_cast<const Rigidbody*>(c.get()))
        if (BodyRecord* b = RegisteredBody(rb)) return b;
  return nullptr;
}

btTransform BulletWorld::PoseOf(const Transform& t) const { return ToBt(t.position(), t.rotation()); }

btTransform BulletWorld::BodyPose(const BodyRecord& b) const {
  const Transform& t = b.rb->transform();
  const Quaternion q = t.rotation();
  return ToBt(t.position() + q * b.comOffset, q);
}

void BulletWorld::ChainOf(ColliderRecord& c) {
  c.chain.clear();
  const Transform* t = &c.collider->transform();
  if (c.body) {
    const Transform* stop = &c.body->rb->transform();
    for (; t && t != stop; t = t->parent())
      c.chain.push_back(Link{t, t->localPosition(), t->localRotation(), t->localScale()});
  } else {
    for (t = t->parent(); t; t = t->parent()) c.chain.push_back(Link{t, {}, {}, {}});
  }
}

bool BulletWorld::ChainHolds(const ColliderRecord& c) const {
  if (c.role == ColliderRecord::Role::None) return true;
  const Transform* t = &c.collider->transform();
  if (c.body) {
    for (const Link& link : c.chain) {
      if (t != link.transform || !(t->localPosition() == link.position) || !(t->localScale() == link.scale) ||
          std::memcmp(&t->localRotation(), &link.rotation, sizeof(Quaternion)) != 0)
        return false;
      t = t->parent();
    }
    return t == &c.body->rb->transform();
  }
  t = t->parent();
  for (const Link& link : c.chain) {
    if (t != link.transform) return false;
    t = t->parent();
  }
  return t == nullptr;
}

void BulletWorld::BuildShape(ColliderRecord& c) {
  const Collider& collider = *c.collider;
  const ColliderShape s = collider.shape();
  c.params = s;
  c.trigger = collider.isTrigger;
  c.scale = collider.transform().lossyScale();
  const Vector3 scale = Abs(c.scale);
  Vector3 offset = Vector3::Scale(s.center, c.scale);
  c.meshInterface.reset();
  c.vertices.clear();
  c.indices.clear();
  c.heights.clear();
  std::unique_ptr<btCollisionShape> shape;
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      const Vector3 half = Vector3::Max(Abs(Vector3::Scale(s.size, scale)) * 0.5f, Vector3{1e-4f, 1e-4f, 1e-4f});
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      box->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.2f));
      shape = std::move(box);
      break;
    }
    case ColliderShape::Kind::Sphere:
      shape = std::make_unique<btSphereShape>(std::max(1e-4f, std::fabs(s.radius) * MaxOf(scale)));
      break;
    case ColliderShape::Kind::Capsule: {
      const int axis = Mathf::Clamp(s.direction, 0, 2);
      const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      const float r = std::max(1e-4f, std::fabs(s.radius) * across);
      const float cylinder = std::max(0.0f, std::fabs(s.height) * scale[axis] - 2 * r);
      if (axis == 0) shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      else if (axis == 1) shape = std::make_unique<btCapsuleShape>(r, cylinder);
      else shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      break;
    }
    case ColliderShape::Kind::Mesh: {
      if (!s.vertices || !s.indices || s.indices->size() < 3) {
        shape = std::make_unique<btEmptyShape>();
        break;
      }
      c.vertices.reserve(s.vertices->size());
      for (const Vector3& v : *s.vertices) c.vertices.push_back(ToBt(Vector3::Scale(v, c.scale)));
      // A moving body cannot carry a concave mesh; it gets the mesh's hull.
      const bool convex = s.convex || c.role == ColliderRecord::Role::Child;
      if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const btVector3& v : c.vertices) hull->addPoint(v, false);
        hull->recalcLocalAabb();
        shape = std::move(hull);
      } else {
        c.indices = *s.indices;
        c.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(c.indices.size() / 3), c.indices.data(), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(c.vertices.size()), const_cast<btScalar*>(&c.vertices[0].x()),
            static_cast<int>(sizeof(btVector3)));
        shape = std::make_unique<btBvhTriangleMeshShape>(c.meshInterface.get(), true);
      }
      break;
    }
    case ColliderShape::Kind::HeightField: {
      const int nx = s.resolutionX, nz = s.resolutionZ;
      if (!s.heights || nx < 2 || nz < 2 || static_cast<int>(s.heights->size()) != nx * nz) {
        shape = std::make_unique<btEmptyShape>();
        break;
      }
      c.heights = *s.heights;
      const auto [lo, hi] = std::minmax_element(c.heights.begin(), c.heights.end());
      const float minH = *lo, maxH = *hi;
      auto field = std::make_unique<btHeightfieldTerrainShape>(nx, nz, c.heights.data(), minH, maxH, 1, false);
      field->setLocalScaling(btVector3(s.size.x / (nx - 1) * scale.x, s.size.y * scale.y, s.size.z / (nz - 1) * scale.z));
      // Bullet centres the grid on its bounds; the grid starts at the object's origin.
      offset = Vector3::Scale(s.center + Vector3{s.size.x * 0.5f, (minH + maxH) * 0.5f * s.size.y, s.size.z * 0.5f},
                              c.scale);
      shape = std::move(field);
      break;
    }
  }
  c.offset = btTransform(btQuaternion::getIdentity(), ToBt(offset));
  c.shape = std::move(shape);
}

void BulletWorld::RemoveObject(ColliderRecord& c) {
  if (!c.object) return;
  world_->removeRigidBody(c.object.get());
  c.object.reset();
}

void BulletWorld::RemoveBodyObject(BodyRecord& b) {
  DropJointsOf(b);
  for (ColliderRecord* r : b.riders) RemoveObject(*r);
  if (b.body && b.built) world_->removeRigidBody(b.body.get());
  b.built = false;
}

void BulletWorld::RebuildCollider(ColliderRecord& c) {
  RemoveObject(c);
  BuildShape(c);
  ChainOf(c);
  const Transform& t = c.collider->transform();
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, c.shape.get());
  info.m_friction = kFriction;
  c.object = std::make_unique<btRigidBody>(info);
  const btTransform pose = PoseOf(t) * c.offset;
  c.object->setWorldTransform(pose);
  c.object->setInterpolationWorldTransform(pose);
  if (c.trigger) c.object->setCollisionFlags(c.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (c.moving) SetKinematicFlags(*c.object);
  else c.object->forceActivationState(ISLAND_SLEEPING);
  c.tag = Tag{nullptr, &c, false, c.trigger, &c.collider->gameObject()};
  c.object->setUserPointer(&c.tag);
  world_->addRigidBody(c.object.get());
  c.synced = t.localToWorldMatrix();
  c.dirty = false;
}

void BulletWorld::RebuildBody(BodyRecord& b) {
  RemoveBodyObject(b);
  b.children.clear();
  b.riders.clear();
  for (auto& c : colliders_) {
    if (c->body != &b) continue;
    (c->role == ColliderRecord::Role::Child ? b.children : b.riders).push_back(c.get());
  }
  Rigidbody& rb = *b.rb;
  Transform& t = rb.transform();
  b.kinematic = rb.isKinematic;
  b.centerOfMass = rb.centerOfMass;
  b.scale = t.lossyScale();
  b.comOffset = Quaternion::Inverse(t.rotation()) * (t.TransformPoint(rb.centerOfMass) - t.position());
  const btTransform pose = BodyPose(b);
  const btTransform toLocal = pose.inverse();

  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
  for (size_t i = 0; i < b.children.size(); ++i) {
    ColliderRecord& c = *b.children[i];
    BuildShape(c);
    ChainOf(c);
    c.local = toLocal * PoseOf(c.collider->transform()) * c.offset;
    c.childIndex = static_cast<int>(i);
    compound->addChildShape(c.local, c.shape.get());
    c.dirty = false;
  }

  const float mass = std::max(rb.mass, kMinimumMass);
  btVector3 inertia(0, 0, 0);
  if (!b.kinematic) {
    if (b.children.empty()) inertia = btVector3(1, 1, 1) * (mass / 6.0f);
    else compound->calculateLocalInertia(mass, inertia);
  }
  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(b.kinematic ? 0 : mass, nullptr, compound.get(), inertia);
    info.m_friction = kFriction;
    b.body = std::make_unique<btRigidBody>(info);
  } else {
    b.body->setCollisionShape(compound.get());
    b.body->setMassProps(b.kinematic ? 0 : mass, inertia);
  }
  b.compound = std::move(compound);
  btRigidBody& body = *b.body;
  body.setDamping(0, 0);
  body.setFlags(body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  body.setSleepingThresholds(kSleepLinear, kSleepAngular);
  if (b.kinematic) {
    SetKinematicFlags(body);
  } else {
    body.setCollisionFlags(body.getCollisionFlags() &
                           ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
    // Fast bodies (a diving craft) are swept so they cannot pass through a wall or the ground in
    // one step (see ClampFastMotion).
    if (!b.children.empty()) {
      btVector3 lo, hi;
      b.compound->getAabb(btTransform::getIdentity(), lo, hi);
      const btVector3 half = (hi - lo) * 0.5f;
      const float smallest = std::min(half.x(), std::min(half.y(), half.z()));
      if (smallest > 0) {
        body.setCcdMotionThreshold(smallest);
        body.setCcdSweptSphereRadius(smallest * 0.8f);
      }
    }
  }
  body.setCenterOfMassTransform(pose);
  body.setLinearVelocity(ToBt(rb.velocity_));
  body.setAngularVelocity(ToBt(rb.angularVelocity_));
  b.tag = Tag{&b, nullptr, !b.kinematic, false, &rb.gameObject()};
  body.setUserPointer(&b.tag);
  world_->addRigidBody(&body);
  b.mass = rb.mass;
  b.constraints = -1;
  ApplyBodyState(b);

  for (ColliderRecord* r : b.riders) {
    ColliderRecord& c = *r;
    BuildShape(c);
    ChainOf(c);
    c.local = toLocal * PoseOf(c.collider->transform()) * c.offset;
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, c.shape.get());
    info.m_friction = kFriction;
    c.object = std::make_unique<btRigidBody>(info);
    SetKinematicFlags(*c.object);
    if (c.trigger)
      c.object->setCollisionFlags(c.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    const btTransform riderPose = pose * c.local;
    c.object->setWorldTransform(riderPose);
    c.object->setInterpolationWorldTransform(riderPose);
    c.tag = Tag{&b, &c, false, c.trigger, &c.collider->gameObject()};
    c.object->setUserPointer(&c.tag);
    world_->addRigidBody(c.object.get());
    c.dirty = false;
  }
  if (!rb.posed_) {
    rb.position_ = t.position();
    rb.rotation_ = t.rotation();
  }
  b.synced = t.localToWorldMatrix();
  b.built = true;
  b.dirty = false;
}

void BulletWorld::ApplyBodyState(BodyRecord& b) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  if (!b.kinematic && rb.mass != b.mass) {
    const float mass = std::max(rb.mass, kMinimumMass);
    btVector3 inertia = btVector3(1, 1, 1) * (mass / 6.0f);
    if (!b.children.empty()) b.compound->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    b.mass = rb.mass;
  }
  if (rb.constraints != b.constraints) {
    const int bits = rb.constraints;
    body.setLinearFactor(btVector3(bits & FreezePositionX ? 0 : 1, bits & FreezePositionY ? 0 : 1, bits & FreezePositionZ ? 0 : 1));
    body.setAngularFactor(btVector3(bits & FreezeRotationX ? 0 : 1, bits & FreezeRotationY ? 0 : 1, bits & FreezeRotationZ ? 0 : 1));
    b.constraints = bits;
  }
}

void BulletWorld::PlaceRiders(BodyRecord& b) {
  if (b.riders.empty()) return;
  const btTransform pose = b.body->getCenterOfMassTransform();
  for (ColliderRecord* r : b.riders) {
    if (!r->object) continue;
    r->object->setWorldTransform(pose * r->local);
    world_->updateSingleAabb(r->object.get());
  }
}

void BulletWorld::ResolveAttachments() {
  using Role = ColliderRecord::Role;
  for (auto& cp : colliders_) {
    ColliderRecord& c = *cp;
    if (!attachmentsDirty_ && c.role != Role::None) continue;
    BodyRecord* body = FindBodyFor(*c.collider);
    Role role = Role::Static;
    if (body) {
      const ColliderShape s = c.collider->shape();
      const bool fieldOnMovingBody = s.kind == ColliderShape::Kind::HeightField && !body->rb->isKinematic;
      const bool concave = (s.kind == ColliderShape::Kind::Mesh && !s.convex) || s.kind == ColliderShape::Kind::HeightField;
      if (c.collider->isTrigger || (concave && body->rb->isKinematic) || fieldOnMovingBody) role = Role::Rider;
      else role = Role::Child;
      if (fieldOnMovingBody || (concave && role == Role::Child))
        Log::Warning("physics: '" + c.collider->gameObject().Path() +
                     "': a concave collider under a moving rigid body " +
                     (fieldOnMovingBody ? "only rides along with it" : "collides as its convex hull"));
    }
    if (body == c.body && role == c.role) continue;
    if (c.body) c.body->dirty = true;
    RemoveObject(c);
    c.body = body;
    c.role = role;
    c.childIndex = -1;
    c.dirty = true;
    if (body) body->dirty = true;
  }
  attachmentsDirty_ = false;
}

void BulletWorld::Flush() {
  if (!pending_ && !attachmentsDirty_) return;
  pending_ = false;
  ResolveAttachments();
  for (auto& c : colliders_)
    if (c->dirty && c->body) c->body->dirty = true;
  // Out of the world first, so no body in it refers to a shape that a rebuild replaces.
  for (auto& b : bodies_)
    if (b->dirty) RemoveBodyObject(*b);
  for (auto& b : bodies_)
    if (b->dirty) RebuildBody(*b);
  for (auto& c : colliders_)
    if (c->dirty && c->role == ColliderRecord::Role::Static) RebuildCollider(*c);
  for (auto& j : joints_)
    if (!j->constraint) BuildJoint(*j);
}

// Finds what game code changed since the last step: fields, scales, the hierarchy.
void BulletWorld::DetectChanges() {
  for (auto& bp : bodies_) {
    BodyRecord& b = *bp;
    if (!b.built) continue;
    const Rigidbody& rb = *b.rb;
    if (rb.isKinematic != b.kinematic) {
      b.dirty = attachmentsDirty_ = true;
    } else if (!(rb.centerOfMass == b.centerOfMass)) {
      b.dirty = true;
    } else if (!SameMatrix(rb.transform().localToWorldMatrix(), b.synced) && !(rb.transform().lossyScale() == b.scale)) {
      b.dirty = true;
    }
    if (b.dirty) pending_ = true;
  }
  for (auto& cp : colliders_) {
    ColliderRecord& c = *cp;
    if (c.role == ColliderRecord::Role::None) continue;
    const Collider& collider = *c.collider;
    if (collider.isTrigger != c.trigger) {
      c.dirty = attachmentsDirty_ = true;
    } else if (!collider.shape().SameAs(c.params)) {
      c.dirty = true;
    } else if (!ChainHolds(c)) {
      c.dirty = attachmentsDirty_ = true;
    } else if (c.role == ColliderRecord::Role::Static &&
               !SameMatrix(collider.transform().localToWorldMatrix(), c.synced) &&
               !(collider.transform().lossyScale() == c.scale)) {
      c.dirty = true;
    }
    if (c.dirty) pending_ = true;
  }
}

// ---------------------------------------------------------------------------------------------
// Joints.

void BulletWorld::BuildJoint(JointRecord& j) {
  Joint& joint = *j.joint;
  BodyRecord* a = RegisteredBody(joint.GetComponent<Rigidbody>());
  if (!a || !a->built) return;
  Rigidbody* connected = joint.connectedBody.get();
  BodyRecord* b = RegisteredBody(connected);
  if (connected && (!b || !b->built)) return;

  if (!j.framed) {
    const Transform& ta = a->rb->transform();
    const Quaternion qa = ta.rotation();
    const Vector3 pivot = ta.TransformPoint(joint.anchor);
    const Vector3 axis = ta.TransformDirection(joint.axis).normalized();
    Vector3 swing = Vector3::up();
    if (joint.kind() == Joint::Kind::Character) swing = ta.TransformDirection(static_cast<CharacterJoint&>(joint).swingAxis);
    j.pivotA = Quaternion::Inverse(qa) * (pivot - ta.position());
    j.axisA = Quaternion::Inverse(qa) * axis;
    j.swingA = Quaternion::Inverse(qa) * swing;
    Quaternion qb = Quaternion::identity();
    if (b) {
      const Transform& tb = b->rb->transform();
      qb = tb.rotation();
      j.pivotB = Quaternion::Inverse(qb) * (pivot - tb.position());
      j.axisB = Quaternion::Inverse(qb) * axis;
      j.swingB = Quaternion::Inverse(qb) * swing;
    } else {
      j.pivotB = pivot;
      j.axisB = axis;
      j.swingB = swing;
    }
    j.rest = Quaternion::Inverse(qb) * qa;
    j.framed = true;
  }
  btRigidBody& ra = *a->body;
  btRigidBody& rbB = b ? *b->body : btTypedConstraint::getFixedBody();
  const Vector3 pivotA = j.pivotA - a->comOffset;
  const Vector3 pivotB = b ? j.pivotB - b->comOffset : j.pivotB;
  if (joint.kind() == Joint::Kind::Hinge) {
    j.constraint = std::make_unique<btHingeConstraint>(ra, rbB, ToBt(pivotA), ToBt(pivotB), ToBt(j.axisA), ToBt(j.axisB), false);
  } else {
    auto& cj = static_cast<CharacterJoint&>(joint);
    // Bullet's twist limit is symmetric: the frame on a is turned to the middle of the range.
    const float middle = (cj.lowTwistLimit + cj.highTwistLimit) * 0.5f;
    const float twist = std::max(1.0f, std::fabs(cj.highTwistLimit - cj.lowTwistLimit) * 0.5f);
    btTransform frameA(JointBasis(j.axisA, j.swingA), ToBt(pivotA));
    frameA.setBasis(frameA.getBasis() * btMatrix3x3(btQuaternion(btVector3(1, 0, 0), -middle * Mathf::Deg2Rad)));
    btTransform frameB(JointBasis(j.axisB, j.swingB), ToBt(pivotB));
    auto cone = std::make_unique<btConeTwistConstraint>(ra, rbB, frameA, frameB);
    cone->setLimit(std::max(1.0f, std::fabs(cj.swing1Limit)) * Mathf::Deg2Rad,
                   std::max(1.0f, std::fabs(cj.swing2Limit)) * Mathf::Deg2Rad, twist * Mathf::Deg2Rad);
    j.constraint = std::move(cone);
  }
  world_->addConstraint(j.constraint.get(), !joint.enableCollision);
  j.a = a;
  j.b = b;
}

void BulletWorld::DropJoint(JointRecord& j) {
  if (j.constraint) world_->removeConstraint(j.constraint.get());
  j.constraint.reset();
  j.a = j.b = nullptr;
  pending_ = true;
}

void BulletWorld::DropJointsOf(const BodyRecord& b) {
  for (auto& j : joints_)
    if (j->constraint && (j->a == &b || j->b == &b)) DropJoint(*j);
}

// The hinge angle: how far a has turned about the axis relative to b since the joint was made.
static void HingeState(const Quaternion& qa, const Quaternion& qb, const Quaternion& rest, const Vector3& axisB,
                       const Vector3& wa, const Vector3& wb, float& angle, float& speed, Vector3& axisWorld) {
  const Quaternion turn = Quaternion::Inverse(qb) * qa * Quaternion::Inverse(rest);
  angle = TwistAngle(turn, axisB.normalized());
  axisWorld = (qb * axisB).normalized();
  speed = Vector3::Dot(wa - wb, axisWorld);
}

void BulletWorld::RunHingeSprings(float dt) {
  for (auto& jp : joints_) {
    JointRecord& j = *jp;
    if (!j.constraint || j.joint->kind() != Joint::Kind::Hinge) continue;
    auto& hinge = static_cast<HingeJoint&>(*j.joint);
    if (!hinge.useSpring || (hinge.spring == 0 && hinge.damper == 0)) continue;
    const bool bMoves = j.b && !j.b->kinematic;
    if (j.a->kinematic && !bMoves) continue;
    const Quaternion qa = FromBt(j.a->body->getWorldTransform().getRotation());
    const Quaternion qb = j.b ? FromBt(j.b->body->getWorldTransform().getRotation()) : Quaternion::identity();
    const Vector3 wb = j.b ? j.b->rb->angularVelocity_ : Vector3::zero();
    float angle, speed;
    Vector3 axis;
    HingeState(qa, qb, j.rest, j.axisB, j.a->rb->angularVelocity_, wb, angle, speed, axis);
    // Inertia about the hinge line: about the centre of mass plus m r^2 for the offset.
    const btVector3 ax = ToBt(axis);
    const btVector3 pivot = j.a->body->getCenterOfMassTransform() * ToBt(j.pivotA - j.a->comOffset);
    auto inverseAbout = [&](const BodyRecord& b) {
      const float around = ax.dot(b.body->getInvInertiaTensorWorld() * ax);
      if (around <= 0) return 0.0f;
      const btVector3 offset = b.body->getCenterOfMassPosition() - pivot;
      const float r2 = (offset - ax * offset.dot(ax)).length2();
      return 1.0f / (1.0f / around + std::max(b.rb->mass, kMinimumMass) * r2);
    };
    float inverseInertia = j.a->kinematic ? 0 : inverseAbout(*j.a);
    if (bMoves) inverseInertia += inverseAbout(*j.b);
    if (inverseInertia <= 0) continue;
    // Implicit in the spring and damper, so stiff springs on light bodies stay stable.
    const float k = hinge.spring, c = hinge.damper;
    const float error = WrapPi(angle - hinge.targetPosition * Mathf::Deg2Rad);
    const float torque = (-k * error - (k * dt + c) * speed) / (1 + (k * dt * dt + c * dt) * inverseInertia);
    if (!j.a->kinematic) j.a->rb->AddTorque(axis * torque);
    if (bMoves) j.b->rb->AddTorque(axis * -torque);
  }
}

void BulletWorld::UpdateJointAngles() {
  for (auto& jp : joints_) {
    JointRecord& j = *jp;
    if (!j.constraint || j.joint->kind() != Joint::Kind::Hinge) continue;
    const Quaternion qa = FromBt(j.a->body->getWorldTransform().getRotation());
    const Quaternion qb = j.b ? FromBt(j.b->body->getWorldTransform().getRotation()) : Quaternion::identity();
    float angle, speed;
    Vector3 axis;
    HingeState(qa, qb, j.rest, j.axisB, j.a->rb->angularVelocity_, j.b ? j.b->rb->angularVelocity_ : Vector3::zero(),
               angle, speed, axis);
    auto& hinge = static_cast<HingeJoint&>(*j.joint);
    hinge.angle_ = angle * Mathf::Rad2Deg;
    hinge.velocity_ = speed * Mathf::Rad2Deg;
  }
}

// ---------------------------------------------------------------------------------------------
// Wheels: a ray along the body's down axis per wheel, then the grounded wheels of each body are
// solved together (WheelSolver) and their forces handed to the body for this step.

void BulletWorld::RunWheels(float dt) {
  if (wheels_.empty()) return;
  struct Probe {
    WheelCollider* wheel;
    BodyRecord* body;
    Vector3 top, up;
    float travel;
    RaycastHit hit;
  };
  std::vector<Probe> probes;
  for (auto& w : wheels_) {
    WheelCollider& wheel = *w.wheel;
    BodyRecord* b = RegisteredBody(wheel.gameObject().GetComponentInParent<Rigidbody>());
    wheel.grounded_ = false;
    wheel.groundCollider_ = nullptr;
    wheel.compression_ = 0;
    if (!b || !b->built || b->kinematic) continue;
    Probe p{&wheel, b, wheel.transform().TransformPoint(wheel.center), b->rb->transform().up(),
            std::max(0.0f, wheel.suspensionDistance) + std::max(0.0f, wheel.radius), {}};
    Options o;
    o.triggers = QueryTriggerInteraction::Ignore;
    o.exclude = b->rb;  // the body's own colliders, wherever its wheels sit
    const int layer = wheel.gameObject().layer();
    o.layerMask = 0;
    for (int l = 0; l < 32; ++l)
      if (!owner_.IgnoresLayerCollision(layer, l)) o.layerMask |= 1 << l;
    // The ray starts a travel's length above the top, so ground that has come above the top (a
    // body that sank, a wheel mounted low) still pushes back instead of being missed from inside.
    const float lift = p.travel;
    if (p.travel > 0 && Raycast(p.top + p.up * lift, -p.up, lift + p.travel + kTouching, o, &p.hit)) {
      p.hit.distance -= lift;
      wheel.grounded_ = true;
      probes.push_back(p);
    } else {
      wheel.rpm_ *= 0.98f;  // spins down in the air
    }
  }

  std::vector<bool> solved(probes.size(), false);
  std::vector<WheelSolver::Wheel> contacts;
  std::vector<const Probe*> group;
  for (size_t first = 0; first < probes.size(); ++first) {
    if (solved[first]) continue;
    BodyRecord& b = *probes[first].body;
    Rigidbody& rb = *b.rb;
    group.clear();
    contacts.clear();
    for (size_t i = first; i < probes.size(); ++i)
      if (probes[i].body == &b) {
        solved[i] = true;
        group.push_back(&probes[i]);
      }

    WheelSolver::Body body;
    body.inverseMass = 1.0f / std::max(rb.mass, kMinimumMass);
    const btMatrix3x3& invI = b.body->getInvInertiaTensorWorld();
    for (int r = 0; r < 3; ++r) body.inverseInertia[r] = FromBt(invI.getRow(r));
    const int bits = rb.constraints;
    body.linearFactor = {bits & FreezePositionX ? 0.0f : 1.0f, bits & FreezePositionY ? 0.0f : 1.0f,
                         bits & FreezePositionZ ? 0.0f : 1.0f};
    body.angularFactor = {bits & FreezeRotationX ? 0.0f : 1.0f, bits & FreezeRotationY ? 0.0f : 1.0f,
                          bits & FreezeRotationZ ? 0.0f : 1.0f};
    body.centerOfMass = FromBt(b.body->getCenterOfMassPosition());
    PendingMotion(b, dt, body.velocity, body.angularVelocity);

    for (const Probe* p : group) {
      WheelCollider& wheel = *p->wheel;
      const Vector3 n = p->hit.normal;
      const Vector3 steered = Quaternion::AngleAxis(wheel.steerAngle, p->up) * rb.transform().forward();
      Vector3 forward = Vector3::ProjectOnPlane(steered, n).normalized();
      if (forward == Vector3::zero()) forward = Vector3::ProjectOnPlane(rb.transform().up(), n).normalized();
      WheelSolver::Wheel c;
      c.point = p->hit.point + p->up * wheel.radius;  // the wheel's centre
      c.normal = n;
      c.forward = forward;
      c.compression = p->travel - p->hit.distance;
      c.spring = wheel.suspensionSpring;
      c.damper = wheel.suspensionDamper;
      c.drive = wheel.radius > 0 ? wheel.motorTorque / wheel.radius : 0;
      c.brake = wheel.radius > 0 ? wheel.brakeTorque / wheel.radius : 0;
      c.grip = kWheelGrip;
      contacts.push_back(c);

      const Vector3 v = rb.velocity_ + Vector3::Cross(rb.angularVelocity_, p->hit.point - body.centerOfMass);
      wheel.compression_ = std::clamp(c.compression, 0.0f, p->travel);
      wheel.groundPoint_ = p->hit.point;
      wheel.groundNormal_ = n;
      wheel.groundCollider_ = p->hit.collider;
      wheel.rpm_ = wheel.radius > 0 ? Vector3::Dot(v, forward) / (2 * Mathf::PI * wheel.radius) * 60 : 0;
    }
    const std::vector<Vector3> forces = WheelSolver::Solve(body, contacts, dt);
    for (size_t i = 0; i < contacts.size(); ++i) rb.AddForceAtPosition(forces[i], contacts[i].point);
  }
}

// ---------------------------------------------------------------------------------------------
// The step.

void BulletWorld::PendingMotion(const BodyRecord& b, float dt, Vector3& v, Vector3& w) const {
  const Rigidbody& rb = *b.rb;
  const float invMass = 1.0f / std::max(rb.mass, kMinimumMass);
  const Vector3 gravity = rb.useGravity ? owner_.gravity() : Vector3::zero();
  v = rb.velocity_ + (rb.force_ * invMass + rb.acceleration_ + gravity) * dt + rb.impulse_ * invMass +
      rb.velocityChange_;
  const Vector3 spin = FromBt(b.body->getInvInertiaTensorWorld() * ToBt(rb.torque_ * dt + rb.angularImpulse_));
  w = rb.angularVelocity_ + spin + rb.angularAcceleration_ * dt + rb.angularVelocityChange_;
  const int bits = rb.constraints;
  if (bits & FreezePositionX) v.x = 0;
  if (bits & FreezePositionY) v.y = 0;
  if (bits & FreezePositionZ) v.z = 0;
  if (bits & FreezeRotationX) w.x = 0;
  if (bits & FreezeRotationY) w.y = 0;
  if (bits & FreezeRotationZ) w.z = 0;
}

void BulletWorld::Integrate(BodyRecord& b, float dt) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  const bool hadForces = rb.hasPendingForces_;
  b.preStepPose = body.getCenterOfMassTransform();
  auto clear = [&rb] {
    rb.force_ = rb.acceleration_ = rb.impulse_ = rb.velocityChange_ = Vector3::zero();
    rb.torque_ = rb.angularAcceleration_ = rb.angularImpulse_ = rb.angularVelocityChange_ = Vector3::zero();
    rb.hasPendingForces_ = false;
  };
  if (b.kinematic) {
    clear();
    return;
  }
  if (rb.sleepRequested_) {
    rb.sleepRequested_ = rb.wakeRequested_ = false;
    clear();
    rb.velocity_ = rb.angularVelocity_ = b.preStepVelocity = Vector3::zero();
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(ISLAND_SLEEPING);
    rb.sleeping_ = true;
    return;
  }
  if (rb.wakeRequested_ || hadForces) {
    body.activate(true);
    rb.wakeRequested_ = false;
  }
  if (body.getActivationState() == ISLAND_SLEEPING) {
    clear();
    b.preStepVelocity = Vector3::zero();
    return;
  }
  Vector3 v, w;
  PendingMotion(b, dt, v, w);
  v *= std::max(0.0f, 1 - rb.drag * dt);
  w *= std::max(0.0f, 1 - rb.angularDrag * dt);
  body.setLinearVelocity(ToBt(v));
  body.setAngularVelocity(ToBt(w));
  rb.velocity_ = b.preStepVelocity = v;
  rb.angularVelocity_ = w;
  clear();
}

// Bullet's own continuous collision skips compound shapes, so a step that carried a body further
// than its size is swept again here with a sphere at its centre of mass, against everything that
// does not move by itself; the body stops where the sphere first touches, and the next step's
// contacts take it from there.
void BulletWorld::ClampFastMotion(BodyRecord& b) {
  btRigidBody& body = *b.body;
  const float threshold = body.getCcdMotionThreshold();
  if (threshold <= 0) return;
  btTransform to = body.getCenterOfMassTransform();
  const btVector3 from = b.preStepPose.getOrigin();
  const btVector3 motion = to.getOrigin() - from;
  if (motion.length2() <= threshold * threshold) return;

  struct Callback : btCollisionWorld::ClosestConvexResultCallback {
    Callback(const btVector3& a, const btVector3& c, const BulletWorld& w, const btCollisionObject& self)
        : ClosestConvexResultCallback(a, c), world(w), me(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      const Tag* mine = TagOf(&me);
      const Tag* theirs = TagOf(other);
      return other != &me && mine && theirs && !theirs->dynamic && !theirs->trigger &&
             world.PairWanted(*mine, *theirs) && world.LayersCollide(*mine, *theirs) && me.checkCollideWith(other) &&
             other->checkCollideWith(&me);
    }
    const BulletWorld& world;
    const btCollisionObject& me;
  } callback(from, to.getOrigin(), *this, body);
  btSphereShape sphere(body.getCcdSweptSphereRadius());
  world_->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                          btTransform(btQuaternion::getIdentity(), to.getOrigin()), callback);
  if (!callback.hasHit() || callback.m_closestHitFraction >= 1) return;
  to.setOrigin(from + motion * callback.m_closestHitFraction);
  body.setCenterOfMassTransform(to);
}

void BulletWorld::WriteBack(BodyRecord& b) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  Transform& t = rb.transform();
  if (b.kinematic) {
    rb.velocity_ = FromBt(body.getLinearVelocity());
    rb.angularVelocity_ = FromBt(body.getAngularVelocity());
  } else {
    if (body.getActivationState() != ISLAND_SLEEPING) ClampFastMotion(b);
    btTransform pose = body.getCenterOfMassTransform();
    const int bits = rb.constraints;
    if (bits & (FreezePosition | FreezeRotation)) {
      // Frozen axes keep their exact values, whatever the solver's rounding did.
      const btTransform& before = b.preStepPose;
      btVector3 origin = pose.getOrigin();
      if (bits & FreezePositionX) origin.setX(before.getOrigin().x());
      if (bits & FreezePositionY) origin.setY(before.getOrigin().y());
      if (bits & FreezePositionZ) origin.setZ(before.getOrigin().z());
      pose.setOrigin(origin);
      if ((bits & FreezeRotation) == FreezeRotation) pose.setBasis(before.getBasis());
      body.setCenterOfMassTransform(pose);
    }
    const Quaternion q = FromBt(pose.getRotation());
    t.SetPositionAndRotation(FromBt(pose.getOrigin()) - q * b.comOffset, q);
    rb.velocity_ = FromBt(body.getLinearVelocity());
    rb.angularVelocity_ = FromBt(body.getAngularVelocity());
  }
  rb.sleeping_ = body.getActivationState() == ISLAND_SLEEPING;
  rb.position_ = t.position();
  rb.rotation_ = t.rotation();
  rb.posed_ = true;
  b.synced = t.localToWorldMatrix();
}

void BulletWorld::Step(float dt) {
  DetectChanges();
  Flush();

  // Follow what game code moved: dynamic bodies teleport, kinematic bodies and static colliders
  // travel there during the step.
  for (auto& bp : bodies_) {
    BodyRecord& b = *bp;
    Rigidbody& rb = *b.rb;
    Transform& t = rb.transform();
    const bool moved = !SameMatrix(t.localToWorldMatrix(), b.synced);
    const bool move = rb.hasMovePosition_ || rb.hasMoveRotation_;
    if (move) {
      const Vector3 p = rb.hasMovePosition_ ? rb.movePosition_ : (moved ? t.position() : rb.position());
      const Quaternion q = rb.hasMoveRotation_ ? rb.moveRotation_ : (moved ? t.rotation() : rb.rotation());
      t.SetPositionAndRotation(p, q);
      rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
    }
    if (!moved && !move) continue;
    if (b.kinematic) {
      b.body->setWorldTransform(BodyPose(b));
    } else {
      b.body->setCenterOfMassTransform(BodyPose(b));
      b.body->activate(true);
    }
    world_->updateSingleAabb(b.body.get());
    rb.position_ = t.position();
    rb.rotation_ = t.rotation();
    b.synced = t.localToWorldMatrix();
    PlaceRiders(b);
  }
  for (auto& cp : colliders_) {
    ColliderRecord& c = *cp;
    if (c.role != ColliderRecord::Role::Static || !c.object) continue;
    const Transform& t = c.collider->transform();
    if (SameMatrix(t.localToWorldMatrix(), c.synced)) continue;
    if (!c.moving) {
      // From now on it is kinematic, so what it pushes feels its speed.
      c.moving = true;
      world_->removeRigidBody(c.object.get());
      SetKinematicFlags(*c.object);
      world_->addRigidBody(c.object.get());
    }
    c.object->setWorldTransform(PoseOf(t) * c.offset);
    world_->updateSingleAabb(c.object.get());
    c.synced = t.localToWorldMatrix();
  }

  // Mass and freezes first: the wheels and hinge springs work with this step's values.
  for (auto& b : bodies_)
    if (b->built) ApplyBodyState(*b);
  RunWheels(dt);
  RunHingeSprings(dt);
  for (auto& b : bodies_)
    if (b->built) Integrate(*b, dt);
  world_->stepSimulation(dt, 0, dt);
  for (auto& b : bodies_) {
    if (!b->built) continue;
    WriteBack(*b);
    PlaceRiders(*b);
  }
  // Queries between steps see the bounds of the new poses.
  world_->updateAabbs();
  UpdateJointAngles();

  contacts_.Update(GatherContacts());
  contacts_.Dispatch();
}

// ---------------------------------------------------------------------------------------------
// Contacts.

Vector3 BulletWorld::VelocityOf(const ColliderRecord& c) const {
  if (c.body) return c.body->kinematic ? FromBt(c.body->body->getLinearVelocity()) : c.body->preStepVelocity;
  return c.object ? FromBt(c.object->getLinearVelocity()) : Vector3::zero();
}

ContactTracker::Side BulletWorld::SideOf(const ColliderRecord& c) const {
  ContactTracker::Side side;
  side.id = c.id;
  side.collider = c.collider;
  side.body = c.body ? c.body->rb : nullptr;
  side.velocity = VelocityOf(c);
  return side;
}

std::vector<ContactTracker::Pair> BulletWorld::GatherContacts() const {
  struct Touch {
    const ColliderRecord* a;
    const ColliderRecord* b;
    ContactPoint point;
  };
  std::vector<Touch> touches;
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int count = m->getNumContacts();
    if (count == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    const Tag* t0 = TagOf(o0);
    const Tag* t1 = TagOf(o1);
    // A manifold outlives a filter change by a step; the rules are asked again here.
    if (!t0 || !t1 || !PairWanted(*t0, *t1) || !LayersCollide(*t0, *t1) || !o0->checkCollideWith(o1) ||
        !o1->checkCollideWith(o0))
      continue;
    for (int k = 0; k < count; ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      const ColliderRecord* c0 = Resolve(*t0, p.m_index0);
      const ColliderRecord* c1 = Resolve(*t1, p.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trigger = c0->trigger || c1->trigger;
      if (p.getDistance() > (trigger ? 0.0f : kTouching)) continue;
      const bool swap = c1->id < c0->id;
      const Vector3 normal = FromBt(p.m_normalWorldOnB);  // from o1 towards o0
      touches.push_back(Touch{swap ? c1 : c0, swap ? c0 : c1,
                              ContactPoint{FromBt((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f),
                                           swap ? -normal : normal}});
    }
  }
  // Stable order: by the two ids, then by manifold order within a pair.
  std::stable_sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) {
    return x.a->id != y.a->id ? x.a->id < y.a->id : x.b->id < y.b->id;
  });
  std::vector<ContactTracker::Pair> pairs;
  for (const Touch& t : touches) {
    if (pairs.empty() || pairs.back().a.id != t.a->id || pairs.back().b.id != t.b->id) {
      ContactTracker::Pair pair;
      pair.a = SideOf(*t.a);
      pair.b = SideOf(*t.b);
      pair.trigger = t.a->trigger || t.b->trigger;
      pairs.push_back(std::move(pair));
    }
    pairs.back().contacts.push_back(t.point);
  }
  return pairs;
}

// ---------------------------------------------------------------------------------------------
// Queries.

namespace {

// Cuts a ray to the bounds of everything in the world, so unlimited rays stay precise.
bool ClipToWorld(btBroadphaseInterface& broadphase, const Vector3& origin, const Vector3& dir, float length,
                 float margin, float& enter, float& exit) {
  btVector3 lo, hi;
  broadphase.getBroadphaseAabb(lo, hi);
  enter = 0;
  exit = length;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = origin[axis], d = dir[axis];
    const float a = lo[axis] - margin, b = hi[axis] + margin;
    if (std::fabs(d) < 1e-12f) {
      if (o < a || o > b) return false;
      continue;
    }
    float t0 = (a - o) / d, t1 = (b - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    if (enter > exit) return false;
  }
  return true;
}

float QueryLength(float maxDistance) {
  if (std::isnan(maxDistance)) return 0;
  return std::min(maxDistance, kLongestRay);
}

}  // namespace

namespace {

// Ray tests of the primitive shapes in their own frame, for the segment p + t d, t in [0, 1]. A
// segment that starts inside the shape does not hit it. Bullet's own ray-convex test is an
// iteration that lands centimetres, on large boxes decimetres, off the surface.
bool RayBox(const btVector3& p, const btVector3& d, const btVector3& half, float& t, btVector3& normal) {
  float enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT, side = 0;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < 1e-12f) {
      if (p[i] < -half[i] || p[i] > half[i]) return false;
      continue;
    }
    float t0 = (-half[i] - p[i]) / d[i], t1 = (half[i] - p[i]) / d[i];
    float face = -1;
    if (t0 > t1) {
      std::swap(t0, t1);
      face = 1;
    }
    if (t0 > enter) {
      enter = t0;
      axis = i;
      side = face;
    }
    exit = std::min(exit, t1);
  }
  if (axis < 0 || enter > exit || enter < 0 || enter > 1) return false;
  t = enter;
  normal = btVector3(0, 0, 0);
  normal[axis] = side;
  return true;
}

bool RaySphere(const btVector3& p, const btVector3& d, float r, float& t, btVector3& normal) {
  const float a = d.length2(), b = p.dot(d), c = p.length2() - r * r;
  if (c <= 0 || a <= 0) return false;
  const float disc = b * b - a * c;
  if (disc < 0) return false;
  const float at = (-b - std::sqrt(disc)) / a;
  if (at < 0 || at > 1) return false;
  t = at;
  normal = (p + d * at).normalized();
  return true;
}

bool RayCapsule(const btVector3& p, const btVector3& d, int axis, float halfHeight, float r, float& t,
                btVector3& normal) {
  btVector3 nearest = btVector3(0, 0, 0);
  nearest[axis] = std::clamp(p[axis], -halfHeight, halfHeight);
  if ((p - nearest).length2() <= r * r) return false;  // starts inside
  bool found = false;
  // The side, between the end caps.
  btVector3 pa = p, da = d;
  pa[axis] = 0;
  da[axis] = 0;
  const float a = da.length2(), b = pa.dot(da), c = pa.length2() - r * r;
  if (a > 1e-12f) {
    const float disc = b * b - a * c;
    if (disc >= 0) {
      const float at = (-b - std::sqrt(disc)) / a;
      const float along = p[axis] + d[axis] * at;
      if (at >= 0 && at <= 1 && along >= -halfHeight && along <= halfHeight) {
        t = at;
        normal = (pa + da * at).normalized();
        found = true;
      }
    }
  }
  for (float end : {-halfHeight, halfHeight}) {
    btVector3 centre(0, 0, 0);
    centre[axis] = end;
    float at;
    btVector3 n;
    if (RaySphere(p - centre, d, r, at, n) && (!found || at < t)) {
      t = at;
      normal = n;
      found = true;
    }
  }
  return found;
}

// Nearest hit of one shape at a world pose.
bool RayShape(const btVector3& from, const btVector3& to, btCollisionObject* object, const btCollisionShape* shape,
              const btTransform& pose, float& t, btVector3& normal) {
  const btVector3 p = pose.invXform(from), d = pose.invXform(to) - p;
  bool hit = false;
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      hit = RayBox(p, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), t, normal);
      break;
    case SPHERE_SHAPE_PROXYTYPE:
      hit = RaySphere(p, d, static_cast<const btSphereShape*>(shape)->getRadius(), t, normal);
      break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto* capsule = static_cast<const btCapsuleShape*>(shape);
      hit = RayCapsule(p, d, capsule->getUpAxis(), capsule->getHalfHeight(), capsule->getRadius(), t, normal);
      break;
    }
    case EMPTY_SHAPE_PROXYTYPE:
      return false;
    default: {
      // Hulls, meshes and height fields: Bullet's tests, the GJK one for hulls.
      btCollisionWorld::ClosestRayResultCallback nearest(from, to);
      nearest.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
      btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                      btTransform(btQuaternion::getIdentity(), to), object, shape, pose, nearest);
      if (!nearest.hasHit()) return false;
      t = nearest.m_closestHitFraction;
      normal = nearest.m_hitNormalWorld.normalized();
      return true;
    }
  }
  if (hit) normal = pose.getBasis() * normal;
  return hit;
}

}  // namespace

std::vector<BulletWorld::RayPart> BulletWorld::CastRay(const btVector3& from, const btVector3& to,
                                                       const Options& options, bool triggers) const {
  struct Broad : btBroadphaseRayCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
    std::vector<btCollisionObject*> objects;
  } broad;
  const btVector3 dir = (to - from).normalized();
  for (int i = 0; i < 3; ++i) {
    broad.m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
    broad.m_signs[i] = broad.m_rayDirectionInverse[i] < 0;
  }
  broad.m_lambda_max = dir.dot(to - from);
  broadphase_->rayTest(from, to, broad);

  std::vector<RayPart> parts;
  auto add = [&](const Tag& tag, int index, float t, const btVector3& normal) {
    const ColliderRecord* c = Resolve(tag, index);
    if (!c || !Accepts(*c, options, triggers)) return;
    for (RayPart& part : parts)
      if (part.record == c) {
        if (t < part.fraction) part = RayPart{c, t, normal};
        return;
      }
    parts.push_back(RayPart{c, t, normal});
  };
  for (btCollisionObject* object : broad.objects) {
    const Tag* tag = TagOf(object);
    if (!tag || !ProxyPasses(object, options, triggers)) continue;
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    float t;
    btVector3 normal;
    if (shape->isCompound()) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      for (int i = 0; i < compound->getNumChildShapes(); ++i)
        if (RayShape(from, to, object, compound->getChildShape(i), pose * compound->getChildTransform(i), t, normal))
          add(*tag, i, t, normal);
    } else if (RayShape(from, to, object, shape, pose, t, normal)) {
      add(*tag, -1, t, normal);
    }
  }
  // Nearest first; equal distances by registration, so results do not depend on the broadphase.
  std::sort(parts.begin(), parts.end(), [](const RayPart& x, const RayPart& y) {
    return x.fraction != y.fraction ? x.fraction < y.fraction : x.record->id < y.record->id;
  });
  return parts;
}

bool BulletWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, const Options& options,
                          RaycastHit* hit) {
  Flush();
  const Vector3 dir = direction.normalized();
  const float length = QueryLength(maxDistance);
  float enter, exit;
  if (dir == Vector3::zero() || length <= 0 || !ClipToWorld(*broadphase_, origin, dir, length, 1.0f, enter, exit))
    return false;
  const btVector3 from = ToBt(origin + dir * enter), to = ToBt(origin + dir * exit);
  const std::vector<RayPart> parts = CastRay(from, to, options, HitTriggers(options));
  if (parts.empty()) return false;
  const RayPart& nearest = parts.front();
  if (hit) *hit = MakeHit(*nearest.record, from.lerp(to, nearest.fraction), nearest.normal, enter + nearest.fraction * (exit - enter));
  return true;
}

std::vector<RaycastHit> BulletWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                const Options& options) {
  Flush();
  std::vector<RaycastHit> hits;
  const Vector3 dir = direction.normalized();
  const float length = QueryLength(maxDistance);
  float enter, exit;
  if (dir == Vector3::zero() || length <= 0 || !ClipToWorld(*broadphase_, origin, dir, length, 1.0f, enter, exit))
    return hits;
  const btVector3 from = ToBt(origin + dir * enter), to = ToBt(origin + dir * exit);
  for (const RayPart& part : CastRay(from, to, options, HitTriggers(options)))
    hits.push_back(MakeHit(*part.record, from.lerp(to, part.fraction), part.normal, enter + part.fraction * (exit - enter)));
  return hits;
}

bool BulletWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                             const Options& options, RaycastHit* hit) {
  Flush();
  const Vector3 dir = direction.normalized();
  const float length = QueryLength(maxDistance);
  radius = std::max(radius, 1e-4f);
  float enter, exit;
  if (dir == Vector3::zero() || length <= 0 ||
      !ClipToWorld(*broadphase_, origin, dir, length, radius + 1.0f, enter, exit))
    return false;
  const btTransform from(btQuaternion::getIdentity(), ToBt(origin + dir * enter));
  const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * exit));

  struct Callback : btCollisionWorld::ClosestConvexResultCallback {
    Callback(const btVector3& a, const btVector3& b, const BulletWorld& w, const Options& o)
        : ClosestConvexResultCallback(a, b), world(w), options(o), triggers(HitTriggers(o)) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return world.ProxyPasses(static_cast<const btCollisionObject*>(proxy->m_clientObject), options, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
      const ColliderRecord* c = world.Resolve(*TagOf(r.m_hitCollisionObject),
                                              r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
      if (!c || !world.Accepts(*c, options, triggers)) return m_closestHitFraction;
      record = c;
      return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    const BulletWorld& world;
    const Options& options;
    bool triggers;
    const ColliderRecord* record = nullptr;
  } callback(from.getOrigin(), to.getOrigin(), *this, options);
  btSphereShape sphere(radius);
  world_->convexSweepTest(&sphere, from, to, callback);
  if (!callback.hasHit() || !callback.record) return false;
  if (hit)
    *hit = MakeHit(*callback.record, callback.m_hitPointWorld, callback.m_hitNormalWorld,
                   enter + callback.m_closestHitFraction * (exit - enter));
  return true;
}

std::vector<Collider*> BulletWorld::OverlapSphere(Vector3 center, float radius, const Options& options) {
  Flush();
  std::vector<Collider*> out;
  if (!(radius > 0)) return out;
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));

  struct Callback : btCollisionWorld::ContactResultCallback {
    Callback(const BulletWorld& w, const Options& o, const btCollisionObject& p)
        : world(w), options(o), triggers(HitTriggers(o)), probe(p) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return world.ProxyPasses(static_cast<const btCollisionObject*>(proxy->m_clientObject), options, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
      if (cp.getDistance() > 0) return 0;
      const bool firstIsProbe = w0->getCollisionObject() == &probe;
      const btCollisionObject* other = firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
      const ColliderRecord* c = world.Resolve(*TagOf(other), firstIsProbe ? index1 : index0);
      if (c && world.Accepts(*c, options, triggers) && std::find(found.begin(), found.end(), c) == found.end())
        found.push_back(c);
      return 0;
    }
    const BulletWorld& world;
    const Options& options;
    bool triggers;
    const btCollisionObject& probe;
    std::vector<const ColliderRecord*> found;
  } callback(*this, options, probe);
  world_->contactTest(&probe, callback);
  std::sort(callback.found.begin(), callback.found.end(),
            [](const ColliderRecord* x, const ColliderRecord* y) { return x->id < y->id; });
  for (const ColliderRecord* c : callback.found) out.push_back(c->collider);
  return out;
}

}  // namespace platform
