/*
 * Answers ray, sphere sweep and sphere overlap queries against the Bullet world. The public
 * queries call Flush before touching the world, and the casts then cut the path to the world's
 * bounds with ClipToWorld. Rays go through CastRay, which gathers candidates from the broadphase,
 * tests each shape with RayShape and returns one sorted entry per collider; sweeps and overlaps
 * use Bullet's own tests with callbacks. Filtering has two stages throughout: ProxyPasses on the
 * whole object, then Resolve and Accepts on the collider that was hit. Hit fractions refer to the
 * clipped path and are turned back into distances from the caller's origin.
 */
#include "platform/physics/BulletWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorldShared.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace platform {

// ---------------------------------------------------------------------------------------------
// Queries.

namespace {

constexpr float kLongestRay = 1e6f;   // what an unlimited query is cut to

// An explicit Collide wins over the global switch, which counts only under UseGlobal.
bool HitTriggers(const PhysicsWorld::QueryOptions& o) {
  return o.triggers == QueryTriggerInteraction::Collide ||
         (o.triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

// Cuts a ray to the bounds of everything in the world, so unlimited rays stay precise.
bool ClipToWorld(btBroadphaseInterface& broadphase, const Vector3& origin, const Vector3& dir, float length,
                 float margin, float& enter, float& exit) {
  btVector3 lo, hi;
  broadphase.getBroadphaseAabb(lo, hi);
  // The range starts as the whole query and only shrinks. As dir has unit length, enter and exit
  // are distances. For a ray from x = -100 along +x, bounds of -10 to 10 and a margin of 1, they
  // become 89 and 111.
  enter = 0;
  exit = length;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = origin[axis], d = dir[axis];
    const float a = lo[axis] - margin, b = hi[axis] + margin;
    // A ray parallel to this pair of planes never crosses them, so it either stays between them or
    // misses; dividing by d would be useless here.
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
  // std::min would pass NaN through, and the callers' test for length <= 0 would not catch it.
  // Zero makes them report no hit. Infinity is cut to kLongestRay, and negative lengths are left
  // for the callers to reject.
  if (std::isnan(maxDistance)) return 0;
  return std::min(maxDistance, kLongestRay);
}

}  // namespace

namespace {

// Ray tests of the primitive shapes in their own frame, for the segment p + t d, t in [0, 1]. A
// segment that starts inside the shape does not hit it. Bullet's own ray-convex test is an
// iteration that lands centimetres, on large boxes decimetres, off the surface.
bool RayBox(const btVector3& p, const btVector3& d, const btVector3& half, float& t, btVector3& normal) {
  // Intersects the ranges of t between each pair of faces. The last pair to be entered gives the
  // hit face, so its axis and side are kept for the normal.
  float enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT, side = 0;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < 1e-12f) {
      if (p[i] < -half[i] || p[i] > half[i]) return false;
      continue;
    }
    float t0 = (-half[i] - p[i]) / d[i], t1 = (half[i] - p[i]) / d[i];
    float face = -1;
    // Moving in the negative direction enters through the positive face. With half 1, p = 3 and d
    // = -4, the values 1 and 0.5 are swapped, so the hit is at 0.5 with normal +1.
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
  // No axis means a segment without length. A negative enter means the start is inside the box or
  // already past it.
  if (axis < 0 || enter > exit || enter < 0 || enter > 1) return false;
  t = enter;
  normal = btVector3(0, 0, 0);
  normal[axis] = side;
  return true;
}

bool RaySphere(const btVector3& p, const btVector3& d, float r, float& t, btVector3& normal) {
  const float a = d.length2(), b = p.dot(d), c = p.length2() - r * r;
  // Here c <= 0 means the start is inside or exactly on the surface, and both count as a miss.
  if (c <= 0 || a <= 0) return false;
  const float disc = b * b - a * c;
  if (disc < 0) return false;
  // The smaller root is the entry point. For p = (3, 0, 0), d = (-4, 0, 0) and r = 1, a is 16, b
  // is -12, c is 8 and disc is 16, so at = (12 - 4) / 16 = 0.5, which is x = 1.
  const float at = (-b - std::sqrt(disc)) / a;
  if (at < 0 || at > 1) return false;
  t = at;
  normal = (p + d * at).normalized();
  return true;
}

bool RayCapsule(const btVector3& p, const btVector3& d, int axis, float halfHeight, float r, float& t,
                btVector3& normal) {
  btVector3 nearest = btVector3(0, 0, 0);
  // The closest point of the capsule's core segment to the start; the start is inside exactly when
  // it lies within r of that point.
  nearest[axis] = std::clamp(p[axis], -halfHeight, halfHeight);
  if ((p - nearest).length2() <= r * r) return false;  // starts inside
  bool found = false;
  // The side, between the end caps.
  btVector3 pa = p, da = d;
  // Dropping the axis component turns the side into a circle test in the plane. A ray parallel to
  // the axis has nothing left there, so only the caps can stop it.
  pa[axis] = 0;
  da[axis] = 0;
  const float a = da.length2(), b = pa.dot(da), c = pa.length2() - r * r;
  if (a > 1e-12f) {
    const float disc = b * b - a * c;
    if (disc >= 0) {
      const float at = (-b - std::sqrt(disc)) / a;
      const float along = p[axis] + d[axis] * at;
      // The circle test describes an endless cylinder, so a hit beyond the cap centres is not on
      // the capsule.
      if (at >= 0 && at <= 1 && along >= -halfHeight && along <= halfHeight) {
        t = at;
        normal = (pa + da * at).normalized();
        found = true;
      }
    }
  }
  // Whole spheres are tested, though only their outer halves are surface. A hit on an inner half
  // is always preceded by one where the ray entered the capsule, so keeping the smallest t
  // discards it.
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
  // The pose has no scale, so a fraction found in the shape's frame is also the fraction along
  // from-to. Only the normal has to be turned back to world space.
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
      // This branch returns by itself because its normal is already in world space and must not be
      // rotated again below.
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
      // Candidates are only collected here; returning true lets the broadphase go on to the next
      // one.
      objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
    std::vector<btCollisionObject*> objects;
  } broad;
  const btVector3 dir = (to - from).normalized();
  for (int i = 0; i < 3; ++i) {
    // The base class leaves these fields for the caller to fill. A zero component gets a huge
    // finite inverse instead of a division by zero, and the signs tell the box test which bound is
    // met first.
    broad.m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
    broad.m_signs[i] = broad.m_rayDirectionInverse[i] < 0;
  }
  broad.m_lambda_max = dir.dot(to - from);
  broadphase_->rayTest(from, to, broad);

  std::vector<RayPart> parts;
  auto add = [&](const Tag& tag, int index, float t, const btVector3& normal) {
    // Several child shapes can resolve to the same collider. It keeps a single entry with its
    // nearest hit, so RaycastAll reports a collider once.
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
      // An index of -1 stands for an object whose shape is not a compound.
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
  // The margin of 1 makes a ray that comes from outside start clear of the bounds. Starting on
  // them could put the start on a shape's surface, which the sphere and capsule tests count as a
  // miss.
  if (dir == Vector3::zero() || length <= 0 || !ClipToWorld(*broadphase_, origin, dir, length, 1.0f, enter, exit))
    return false;
  const btVector3 from = ToBt(origin + dir * enter), to = ToBt(origin + dir * exit);
  const std::vector<RayPart> parts = CastRay(from, to, options, HitTriggers(options));
  if (parts.empty()) return false;
  const RayPart& nearest = parts.front();
  // The fraction covers only the clipped stretch, so enter is added back: with enter 89, exit 111
  // and fraction 0.5 the distance is 100. A null hit asks only whether something was struck.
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
  // CastRay has sorted the parts, so the hits come out nearest first.
  for (const RayPart& part : CastRay(from, to, options, HitTriggers(options)))
    hits.push_back(MakeHit(*part.record, from.lerp(to, part.fraction), part.normal, enter + part.fraction * (exit - enter)));
  return hits;
}

bool BulletWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                             const Options& options, RaycastHit* hit) {
  Flush();
  const Vector3 dir = direction.normalized();
  const float length = QueryLength(maxDistance);
  // Zero and negative radii become a tiny sphere, so such a cast acts almost like a ray.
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
      // Returning the unchanged fraction ignores this collider without shortening the sweep, so an
      // accepted one behind it can still be found.
      if (!c || !world.Accepts(*c, options, triggers)) return m_closestHitFraction;
      // Stored together with the base class's fraction, point and normal, so that all four
      // describe the same hit.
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
  // The distance is how far the centre travels, not how far away the contact point is: a sphere of
  // radius 1 sent straight at a wall 10 away reports about 9.
  if (hit)
    *hit = MakeHit(*callback.record, callback.m_hitPointWorld, callback.m_hitNormalWorld,
                   enter + callback.m_closestHitFraction * (exit - enter));
  return true;
}

std::vector<Collider*> BulletWorld::OverlapSphere(Vector3 center, float radius, const Options& options) {
  Flush();
  std::vector<Collider*> out;
  // Written as a negation so that NaN is rejected along with zero and negative radii.
  if (!(radius > 0)) return out;
  btSphereShape sphere(radius);
  // The probe is never added to the world. It keeps a pointer to the sphere, which therefore has
  // to outlive it.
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
      // Bullet also reports pairs that are near but still apart; a positive distance marks those.
      if (cp.getDistance() > 0) return 0;
      // The probe can arrive as either of the two objects, so both the other object and its child
      // index are picked by this test.
      const bool firstIsProbe = w0->getCollisionObject() == &probe;
      const btCollisionObject* other = firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
      const ColliderRecord* c = world.Resolve(*TagOf(other), firstIsProbe ? index1 : index0);
      // One collider can yield several contact points, hence the search before it is added.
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
  // Ordering by id makes the result independent of the order in which Bullet reports contacts.
  std::sort(callback.found.begin(), callback.found.end(),
            [](const ColliderRecord* x, const ColliderRecord* y) { return x->id < y->id; });
  for (const ColliderRecord* c : callback.found) out.push_back(c->collider);
  return out;
}

}  // namespace platform
