/*
 * Turns registered rigid bodies and colliders into Bullet objects and keeps them in step with what
 * game code changes. DetectChanges compares the live components with the values saved at the last
 * build and only marks records dirty. Flush does the work: it settles which body each collider
 * belongs to, takes dirty bodies out of the world, then rebuilds bodies, static colliders and
 * joints in that order. The dirty flags, pending_ and attachmentsDirty_ carry the requests from
 * one to the other, so a change has no effect on Bullet's shapes until Flush runs.
 */
#include "platform/physics/BulletWorld.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorldShared.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

using namespace bullet;

namespace {

constexpr float kFriction = 0.6f;
// A body has to stay below both speeds before Bullet lets it fall asleep.
constexpr float kSleepLinear = 0.1f;  // m/s
constexpr float kSleepAngular = 0.1f; // rad/s

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxOf(Vector3 v) { return std::max(v.x, std::max(v.y, v.z)); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Building.

BulletWorld::BodyRecord* BulletWorld::RegisteredBody(const Rigidbody* rb) const {
  if (!rb) return nullptr;
  auto it = bodyIndex_.find(rb);
  return it == bodyIndex_.end() ? nullptr : it->second;
}

// Searches from the collider's own object up to the root, so the nearest body wins. A Rigidbody
// that is not registered is passed over, and the collider can then attach to a registered one
// higher up.
BulletWorld::BodyRecord* BulletWorld::FindBodyFor(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->parent())
    for (auto& c : t->gameObject().components())
      if (auto* rb = ComponentCast<Rigidbody>(c.get()))
        if (BodyRecord* b = RegisteredBody(rb)) return b;
  return nullptr;
}

btTransform BulletWorld::PoseOf(const Transform& t) const { return ToBt(t.position(), t.rotation()); }

// Bullet places a body by its centre of mass, not by the object's origin. comOffset already
// contains the scale, so it is only rotated here.
btTransform BulletWorld::BodyPose(const BodyRecord& b) const {
  const Transform& t = b.rb->transform();
  const Quaternion q = t.rotation();
  return ToBt(t.position() + q * b.comOffset, q);
}

// Under a body, saves the local pose of each object from the collider up to, but not including,
// the body's object; a collider on the body's own object gets an empty chain. A static collider
// saves only which ancestors it has, because their movement already shows in its world matrix.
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
  // A collider without a role has not been attached yet, so it has no saved chain to compare.
  if (c.role == ColliderRecord::Role::None) return true;
  const Transform* t = &c.collider->transform();
  if (c.body) {
    for (const Link& link : c.chain) {
      // The identity test comes first: if the hierarchy became shorter, t is null here and must
      // not be dereferenced. Rotations are compared byte by byte, so even the smallest change
      // counts.
      if (t != link.transform || !(t->localPosition() == link.position) || !(t->localScale() == link.scale) ||
          std::memcmp(&t->localRotation(), &link.rotation, sizeof(Quaternion)) != 0)
        return false;
      t = t->parent();
    }
    // Matching every link is not enough: an object inserted between the last link and the body
    // would leave t short of the body.
    return t == &c.body->rb->transform();
  }
  t = t->parent();
  for (const Link& link : c.chain) {
    if (t != link.transform) return false;
    t = t->parent();
  }
  return t == nullptr;
}

// Builds the Bullet shape from the component's current values and saves those values for
// DetectChanges. Bullet keeps pointers into the mesh and height data, so the record holds its own
// copies, which must stay unchanged while the shape is in use. The old shape's object has to be
// out of the world before this is called.
void BulletWorld::BuildShape(ColliderRecord& c) {
  const Collider& collider = *c.collider;
  const ColliderShape s = collider.shape();
  c.params = s;
  c.trigger = collider.isTrigger;
  c.scale = collider.transform().lossyScale();
  const Vector3 scale = Abs(c.scale);
  // The centre uses the signed scale, so a mirrored object moves its shape to the other side,
  // while extents use the absolute scale because they must stay positive.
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
      // The margin is a fifth of the smallest half extent, at most 0.04: a half extent of 0.1
      // gives 0.02, and one of 1 gives 0.04. Thin boxes thus keep a margin smaller than
      // themselves.
      box->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.2f));
      shape = std::move(box);
      break;
    }
    case ColliderShape::Kind::Sphere:
      // A Bullet sphere has one radius, so under uneven scale the largest axis decides.
      shape = std::make_unique<btSphereShape>(std::max(1e-4f, std::fabs(s.radius) * MaxOf(scale)));
      break;
    case ColliderShape::Kind::Capsule: {
      const int axis = Mathf::Clamp(s.direction, 0, 2);
      const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      const float r = std::max(1e-4f, std::fabs(s.radius) * across);
      // Bullet wants the length between the cap centres, not end to end. Radius 0.5 and height 2
      // with a y scale of 2 along the y axis give 4 - 1 = 3. A height below the diameter gives 0,
      // which is a sphere.
      const float cylinder = std::max(0.0f, std::fabs(s.height) * scale[axis] - 2 * r);
      if (axis == 0) shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      else if (axis == 1) shape = std::make_unique<btCapsuleShape>(r, cylinder);
      else shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      break;
    }
    case ColliderShape::Kind::Mesh: {
      if (!s.vertices || !s.indices || s.indices->size() < 3) {
        // The empty shape collides with nothing, but lets the rest of the build go on as usual
        // without a null shape.
        shape = std::make_unique<btEmptyShape>();
        break;
      }
      c.vertices.reserve(s.vertices->size());
      for (const Vector3& v : *s.vertices) c.vertices.push_back(ToBt(Vector3::Scale(v, c.scale)));
      // A moving body cannot carry a concave mesh; it gets the mesh's hull.
      const bool convex = s.convex || c.role == ColliderRecord::Role::Child;
      if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which then runs once after the last point
        // instead of once per point.
        for (const btVector3& v : c.vertices) hull->addPoint(v, false);
        hull->recalcLocalAabb();
        shape = std::move(hull);
      } else {
        c.indices = *s.indices;
        // The stride is the size of a btVector3, which is padded beyond its three coordinates. The
        // interface only points at both arrays, and the shape only points at the interface, so all
        // of them live in the record.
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
      // A row of nx samples spans nx - 1 cells: a size of 100 with 101 samples gives a spacing of
      // 1. The vertical shift below uses the middle of the real heights, so heights from 0 to 0.5
      // with size.y 20 move the shape up by 5.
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

// Concerns static colliders and riders. A child has no object of its own, so for it this does
// nothing.
void BulletWorld::RemoveObject(ColliderRecord& c) {
  if (!c.object) return;
  world_->removeRigidBody(c.object.get());
  c.object.reset();
}

// Joints go first, because a Bullet constraint refers to the bodies it connects. The btRigidBody
// itself is kept, and RebuildBody uses it again.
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
  // Zero mass makes the object static for Bullet, so it needs no inertia.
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
  // Set before the object enters the world, since the pair filters read the tag through this
  // pointer. The tag lives in the record, which is held by pointer, so its address stays valid
  // when colliders_ grows.
  c.object->setUserPointer(&c.tag);
  world_->addRigidBody(c.object.get());
  c.synced = t.localToWorldMatrix();
  c.dirty = false;
}

void BulletWorld::RebuildBody(BodyRecord& b) {
  RemoveBodyObject(b);
  b.children.clear();
  b.riders.clear();
  // Walking colliders_ in order makes the compound's child order the registration order, which
  // childIndex relies on.
  for (auto& c : colliders_) {
    if (c->body != &b) continue;
    (c->role == ColliderRecord::Role::Child ? b.children : b.riders).push_back(c.get());
  }
  Rigidbody& rb = *b.rb;
  Transform& t = rb.transform();
  b.kinematic = rb.isKinematic;
  b.centerOfMass = rb.centerOfMass;
  b.scale = t.lossyScale();
  // The world offset from origin to centre of mass is turned back into the object's rotation
  // frame. BodyPose reads it, so it must be set before the pose is taken.
  b.comOffset = Quaternion::Inverse(t.rotation()) * (t.TransformPoint(rb.centerOfMass) - t.position());
  const btTransform pose = BodyPose(b);
  const btTransform toLocal = pose.inverse();

  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
  for (size_t i = 0; i < b.children.size(); ++i) {
    ColliderRecord& c = *b.children[i];
    BuildShape(c);
    ChainOf(c);
    // The shape's pose relative to the centre of mass. A change of centre of mass therefore shifts
    // every child, which is why DetectChanges asks for a full rebuild then.
    c.local = toLocal * PoseOf(c.collider->transform()) * c.offset;
    c.childIndex = static_cast<int>(i);
    compound->addChildShape(c.local, c.shape.get());
    c.dirty = false;
  }

  const float mass = std::max(rb.mass, kMinimumMass);
  btVector3 inertia(0, 0, 0);
  if (!b.kinematic) {
    // Without shapes there is nothing to compute inertia from, so the body gets that of a solid
    // cube with side 1: a mass of 3 gives 0.5 about each axis.
    if (b.children.empty()) inertia = btVector3(1, 1, 1) * (mass / 6.0f);
    else compound->calculateLocalInertia(mass, inertia);
  }
  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(b.kinematic ? 0 : mass, nullptr, compound.get(), inertia);
    info.m_friction = kFriction;
    b.body = std::make_unique<btRigidBody>(info);
  } else {
    // The body must point at the new compound before the assignment to b.compound below frees the
    // old one.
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
    // The body may have been kinematic in its last build, so those flags are cleared. Forcing the
    // state also replaces one that setActivationState would refuse to change, such as
    // DISABLE_DEACTIVATION.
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
        // Half extents of 1, 0.5 and 2 give a threshold of 0.5 and a swept sphere of radius 0.4,
        // which fits inside the body's bounds.
        body.setCcdMotionThreshold(smallest);
        body.setCcdSweptSphereRadius(smallest * 0.8f);
      }
    }
  }
  body.setCenterOfMassTransform(pose);
  // Velocities come from the component, so a rebuild in mid-flight does not stop the body.
  body.setLinearVelocity(ToBt(rb.velocity_));
  body.setAngularVelocity(ToBt(rb.angularVelocity_));
  b.tag = Tag{&b, nullptr, !b.kinematic, false, &rb.gameObject()};
  body.setUserPointer(&b.tag);
  world_->addRigidBody(&body);
  b.mass = rb.mass;
  // Marks the constraints as not yet applied, so ApplyBodyState writes both factors. The mass was
  // set above and is saved as current.
  b.constraints = -1;
  ApplyBodyState(b);

  // Riders stay outside the compound as kinematic objects of their own. Their tag names both the
  // body and the collider, and PlaceRiders moves them by the local pose saved here.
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
  // The raw mass is saved and compared, not the clamped one. With a mass of 0 Bullet gets
  // kMinimumMass, b.mass becomes 0, and the next call sees no change.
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
    // A factor of 0 cancels motion along that world axis: freezing only y gives (1, 0, 1).
    body.setLinearFactor(btVector3(bits & FreezePositionX ? 0 : 1, bits & FreezePositionY ? 0 : 1, bits & FreezePositionZ ? 0 : 1));
    body.setAngularFactor(btVector3(bits & FreezeRotationX ? 0 : 1, bits & FreezeRotationY ? 0 : 1, bits & FreezeRotationZ ? 0 : 1));
    b.constraints = bits;
  }
}

// Follows Bullet's pose of the body rather than the Transform. The bounds are refreshed at once so
// that the broadphase finds each rider at its new place.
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
    // Normally only colliders without a role are looked at; attachmentsDirty_ forces a check of
    // all of them.
    if (!attachmentsDirty_ && c.role != Role::None) continue;
    BodyRecord* body = FindBodyFor(*c.collider);
    Role role = Role::Static;
    if (body) {
      const ColliderShape s = c.collider->shape();
      const bool fieldOnMovingBody = s.kind == ColliderShape::Kind::HeightField && !body->rb->isKinematic;
      const bool concave = (s.kind == ColliderShape::Kind::Mesh && !s.convex) || s.kind == ColliderShape::Kind::HeightField;
      // A concave mesh on a kinematic body rides along and keeps its exact triangles; on a moving
      // body it becomes a child and gets its hull. Triggers ride whatever their shape, so they
      // never add to the compound or its inertia.
      if (c.collider->isTrigger || (concave && body->rb->isKinematic) || fieldOnMovingBody) role = Role::Rider;
      else role = Role::Child;
      if (fieldOnMovingBody || (concave && role == Role::Child))
        Log::Warning("physics: '" + c.collider->gameObject().Path() +
                     "': a concave collider under a moving rigid body " +
                     (fieldOnMovingBody ? "only rides along with it" : "collides as its convex hull"));
    }
    if (body == c.body && role == c.role) continue;
    // Both the body that loses the collider and the one that gains it need a new compound.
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
  // A child is part of its body's compound and a rider is built along with the body, so one dirty
  // collider rebuilds the whole body.
  for (auto& c : colliders_)
    if (c->dirty && c->body) c->body->dirty = true;
  // Out of the world first, so no body in it refers to a shape that a rebuild replaces.
  for (auto& b : bodies_)
    if (b->dirty) RemoveBodyObject(*b);
  for (auto& b : bodies_)
    if (b->dirty) RebuildBody(*b);
  for (auto& c : colliders_)
    if (c->dirty && c->role == ColliderRecord::Role::Static) RebuildCollider(*c);
  // Joints come last because they connect bodies, which must be built by then.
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
      // Whether a concave collider is a child or a rider depends on isKinematic, so attachments
      // are checked again too.
      b.dirty = attachmentsDirty_ = true;
    } else if (!(rb.centerOfMass == b.centerOfMass)) {
      // Movement alone needs no rebuild, as only a new scale alters the shapes. The matrix test
      // comes first, so an unmoved body skips the scale comparison.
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
      // Becoming a trigger, or ceasing to be one, can turn a child into a rider or back.
      c.dirty = attachmentsDirty_ = true;
    } else if (!collider.shape().SameAs(c.params)) {
      c.dirty = true;
    } else if (!ChainHolds(c)) {
      // A broken chain may mean a different body above the collider, or none, so its attachment is
      // looked up again.
      c.dirty = attachmentsDirty_ = true;
    } else if (c.role == ColliderRecord::Role::Static &&
               !SameMatrix(collider.transform().localToWorldMatrix(), c.synced) &&
               !(collider.transform().lossyScale() == c.scale)) {
      c.dirty = true;
    }
    if (c.dirty) pending_ = true;
  }
}

}  // namespace platform
