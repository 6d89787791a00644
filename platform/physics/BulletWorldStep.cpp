/*
 * Carries one physics step from game state to Bullet and back, then turns what touched into
 * contact pairs. Step pushes transform edits into Bullet, Integrate folds the forces queued on
 * each Rigidbody into body velocities, Bullet simulates, and WriteBack copies poses and velocities
 * out again. BodyRecord::synced is the matrix both sides last agreed on, and a difference from it
 * is how an edit by game code is noticed. Integrate also saves preStepPose and preStepVelocity,
 * which WriteBack and GatherContacts read later, so it has to run before them.
 */
#include "platform/physics/BulletWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorldShared.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

using namespace bullet;

// ---------------------------------------------------------------------------------------------
// The step.

void BulletWorld::PendingMotion(const BodyRecord& b, float dt, Vector3& v, Vector3& w) const {
  // Predicts the velocities without consuming the queued forces, so RunWheels can look ahead and
  // Integrate can still apply the same forces later. Drag isn't included; Integrate adds it.
  const Rigidbody& rb = *b.rb;
  const float invMass = 1.0f / std::max(rb.mass, kMinimumMass);
  const Vector3 gravity = rb.useGravity ? owner_.gravity() : Vector3::zero();
  // Forces and accelerations scale with dt, impulses and velocity changes don't. With mass 2 and
  // dt 0.02, a force of 10 adds 10 * 0.5 * 0.02 = 0.1 m/s, while an impulse of 10 adds 5 m/s.
  v = rb.velocity_ + (rb.force_ * invMass + rb.acceleration_ + gravity) * dt + rb.impulse_ * invMass +
      rb.velocityChange_;
  const Vector3 spin = FromBt(b.body->getInvInertiaTensorWorld() * ToBt(rb.torque_ * dt + rb.angularImpulse_));
  w = rb.angularVelocity_ + spin + rb.angularAcceleration_ * dt + rb.angularVelocityChange_;
  const int bits = rb.constraints;
  // Cleared after everything is summed, so speed the body already had along a frozen world axis
  // goes too.
  if (bits & FreezePositionX) v.x = 0;
  if (bits & FreezePositionY) v.y = 0;
  if (bits & FreezePositionZ) v.z = 0;
  if (bits & FreezeRotationX) w.x = 0;
  if (bits & FreezeRotationY) w.y = 0;
  if (bits & FreezeRotationZ) w.z = 0;
}

// Each early exit clears the queue as well; otherwise forces added to a kinematic or sleeping body
// would pile up and fire in a later step.
void BulletWorld::Integrate(BodyRecord& b, float dt) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  const bool hadForces = rb.hasPendingForces_;
  // Saved before the early exits, because WriteBack restores frozen axes from it for sleeping
  // bodies too.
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
  // A sleep request beats a wake request and any forces queued for the same step.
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
  // Has to precede the sleeping test below, which would otherwise throw away the very forces meant
  // to wake the body.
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
  // With drag 2 and dt 0.02 the factor is 0.96. With drag 60 it would be -0.2, so the floor at 0
  // stops the body instead of reversing it.
  v *= std::max(0.0f, 1 - rb.drag * dt);
  w *= std::max(0.0f, 1 - rb.angularDrag * dt);
  body.setLinearVelocity(ToBt(v));
  body.setAngularVelocity(ToBt(w));
  // This is the speed after forces and drag but before the solver reacts to contacts, which is
  // what VelocityOf reports for dynamic bodies.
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
  // Squared lengths are compared to avoid a root: with threshold 0.5, a move of 0.4 gives 0.16
  // against 0.25 and needs no sweep.
  if (motion.length2() <= threshold * threshold) return;

  struct Callback : btCollisionWorld::ClosestConvexResultCallback {
    Callback(const btVector3& a, const btVector3& c, const BulletWorld& w, const btCollisionObject& self)
        : ClosestConvexResultCallback(a, c), world(w), me(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      // The same pair and layer rules as in GatherContacts, narrowed to solid objects that aren't
      // dynamic. checkCollideWith is asked from both sides because an ignore may be set on just
      // one of them.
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
  // The fraction runs along the step's path: a 4 m move with a hit at 0.25 ends 1 m from the
  // start. The rotation the step reached is kept.
  to.setOrigin(from + motion * callback.m_closestHitFraction);
  body.setCenterOfMassTransform(to);
}

// A dynamic body's pose flows from Bullet to the Transform. A kinematic body's Transform is the
// source, so just its velocities come back.
void BulletWorld::WriteBack(BodyRecord& b) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  Transform& t = rb.transform();
  if (b.kinematic) {
    rb.velocity_ = FromBt(body.getLinearVelocity());
    rb.angularVelocity_ = FromBt(body.getAngularVelocity());
  } else {
    if (body.getActivationState() != ISLAND_SLEEPING) ClampFastMotion(b);
    // Read after ClampFastMotion, which may have pulled the body back.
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
      // A basis doesn't split into separate axes, so the old one is put back only when all three
      // rotations are frozen.
      if ((bits & FreezeRotation) == FreezeRotation) pose.setBasis(before.getBasis());
      body.setCenterOfMassTransform(pose);
    }
    const Quaternion q = FromBt(pose.getRotation());
    // Bullet's origin is the centre of mass, the Transform's is the object's origin. With the
    // centre at (0, 3, 0), comOffset (0, 1, 0) and no rotation, the object lands at (0, 2, 0).
    t.SetPositionAndRotation(FromBt(pose.getOrigin()) - q * b.comOffset, q);
    rb.velocity_ = FromBt(body.getLinearVelocity());
    rb.angularVelocity_ = FromBt(body.getAngularVelocity());
  }
  rb.sleeping_ = body.getActivationState() == ISLAND_SLEEPING;
  rb.position_ = t.position();
  rb.rotation_ = t.rotation();
  rb.posed_ = true;
  // Taken after the write above, so the next step doesn't mistake this move for one by game code.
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
    // An exact, bitwise comparison, so even the smallest edit counts as a move.
    const bool moved = !SameMatrix(t.localToWorldMatrix(), b.synced);
    const bool move = rb.hasMovePosition_ || rb.hasMoveRotation_;
    if (move) {
      // Position and rotation are settled separately: a requested value wins, then an edited
      // transform, then the body's last pose. A call that moves only the position therefore keeps
      // a rotation set by game code.
      const Vector3 p = rb.hasMovePosition_ ? rb.movePosition_ : (moved ? t.position() : rb.position());
      const Quaternion q = rb.hasMoveRotation_ ? rb.moveRotation_ : (moved ? t.rotation() : rb.rotation());
      t.SetPositionAndRotation(p, q);
      rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
    }
    if (!moved && !move) continue;
    if (b.kinematic) {
      // This leaves Bullet's record of the previous pose alone, and from the difference it derives
      // the speed that pushes other bodies.
      b.body->setWorldTransform(BodyPose(b));
    } else {
      // Replaces the previous pose as well, so a teleport adds no speed. The body is woken because
      // a sleeping one would hang where it was put.
      b.body->setCenterOfMassTransform(BodyPose(b));
      b.body->activate(true);
    }
    // The wheel rays are cast before Bullet steps, so the bounds can't wait for the simulation to
    // refresh them.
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
      // Bullet sorts a body into static or moving when it is added, so the flags are changed
      // between removal and adding it again.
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
  // Wheel forces are queued on the Rigidbody, so this must come before Integrate consumes the
  // queue.
  RunWheels(dt);
  RunHingeSprings(dt);
  for (auto& b : bodies_)
    if (b->built) Integrate(*b, dt);
  // With 0 substeps Bullet takes a single step of exactly dt and keeps no leftover time for later
  // calls.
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
  // Last, because callbacks may change the world; by now the loops over bodies are done and the
  // poses written back.
  contacts_.Dispatch();
}

// ---------------------------------------------------------------------------------------------
// Contacts.

Vector3 BulletWorld::VelocityOf(const ColliderRecord& c) const {
  // After the step a dynamic body's speed already includes its bounce, so the saved one is used: a
  // ball that hit the floor at 5 m/s reports 5, not its rebound. A kinematic body isn't changed by
  // contacts, so its current speed serves.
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

// Produces what ContactTracker::Update requires: pairs sorted by id, with each pair present once
// and holding all its points.
std::vector<ContactTracker::Pair> BulletWorld::GatherContacts() const {
  struct Touch {
    const ColliderRecord* a;
    const ColliderRecord* b;
    ContactPoint point;
  };
  std::vector<Touch> touches;
  btDispatcher& dispatcher = *world_->getDispatcher();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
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
      // A manifold covers two whole bodies, so points of one manifold may belong to different
      // colliders of a body; each point is resolved by its own index.
      const ColliderRecord* c0 = Resolve(*t0, p.m_index0);
      const ColliderRecord* c1 = Resolve(*t1, p.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trigger = c0->trigger || c1->trigger;
      // Bullet's distance is negative when shapes overlap. A gap of 0.003 m still counts as
      // touching for solid colliders, but triggers need contact or real overlap.
      if (p.getDistance() > (trigger ? 0.0f : kTouching)) continue;
      // The lower id becomes a. For ids 7 and 3 the sides swap and the normal flips with them, so
      // it still points from b towards a.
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
    // Sorting put the points of one pair next to each other, so comparing with the last pair is
    // enough to avoid duplicates.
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

}  // namespace platform
