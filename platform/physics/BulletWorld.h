#pragma once
// The Bullet side of PhysicsWorld: one Bullet collision object per rigid body (a compound of its
// colliders), per static collider, and per trigger or concave collider that rides on a body.
// Records are kept in registration order and all passes walk them in that order, so a step is
// repeatable bit for bit.
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Matrix4x4.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsWorld.h"

class btTriangleIndexVertexArray;

namespace platform {

class Collider;
class GameObject;
class Joint;
class Rigidbody;
class Transform;
class WheelCollider;

class BulletWorld {
 public:
  explicit BulletWorld(PhysicsWorld& owner);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(WheelCollider& wheel);
  void Remove(WheelCollider& wheel);
  void Add(Joint& joint);
  void Remove(Joint& joint);

  void Step(float dt);
  // Builds everything that is pending, so queries see freshly enabled colliders.
  void Flush();

  using Options = PhysicsWorld::QueryOptions;
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, const Options& options, RaycastHit* hit);
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, const Options& options);
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, const Options& options,
                  RaycastHit* hit);
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, const Options& options);

  unsigned IdOf(const Collider& collider) const;

  struct BodyRecord;
  struct ColliderRecord;
  // What Bullet's user pointer leads to, and what the pair filters read.
  struct Tag {
    BodyRecord* body = nullptr;          // the body's compound, or the body a rider follows
    ColliderRecord* collider = nullptr;  // set for single-collider objects
    bool dynamic = false;                // a body moved by forces
    bool trigger = false;
    const GameObject* layerObject = nullptr;
  };

  struct Link {
    const Transform* transform;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };

  struct ColliderRecord {
    Collider* collider = nullptr;
    unsigned id = 0;
    BodyRecord* body = nullptr;
    enum class Role { None, Static, Child, Rider } role = Role::None;
    ColliderShape params;
    bool trigger = false;
    Vector3 scale;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::vector<float> heights;
    btTransform offset;  // the shape within its collider's frame (centre, height field origin)
    btTransform local;   // child and rider: the shape within the body's centre-of-mass frame
    int childIndex = -1;
    std::unique_ptr<btRigidBody> object;  // static and rider
    Tag tag;
    bool moving = false;  // a static collider that game code moves: kinematic from then on
    Matrix4x4 synced;
    std::vector<Link> chain;  // child and rider: links up to the body; static: ancestors
    bool dirty = true;
  };

  struct BodyRecord {
    Rigidbody* rb = nullptr;
    unsigned id = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> children;  // compound order
    std::vector<ColliderRecord*> riders;
    Tag tag;
    bool built = false, dirty = true;
    bool kinematic = false;
    float mass = 0;
    int constraints = -1;
    Vector3 centerOfMass;  // as built
    Vector3 comOffset;     // centre of mass in the object's rotation frame, scaled
    Vector3 scale;
    Matrix4x4 synced;
    Vector3 preStepVelocity;
    btTransform preStepPose;
  };

  // For the pair filter and the query callbacks.
  bool PairWanted(const Tag& a, const Tag& b) const;
  bool LayersCollide(const Tag& a, const Tag& b) const;
  static Tag* TagOf(const btCollisionObject* o) { return static_cast<Tag*>(o->getUserPointer()); }
  ColliderRecord* Resolve(const Tag& tag, int index) const;
  bool Accepts(const ColliderRecord& c, const Options& o, bool hitTriggers) const;
  bool ProxyPasses(const btCollisionObject* o, const Options& options, bool hitTriggers) const;
  RaycastHit MakeHit(const ColliderRecord& c, const btVector3& point, const btVector3& normal, float distance) const;
  // What the segment from..to enters, nearest first, one entry per collider (its nearest).
  struct RayPart {
    const ColliderRecord* record;
    float fraction;
    btVector3 normal;
  };
  std::vector<RayPart> CastRay(const btVector3& from, const btVector3& to, const Options& options, bool triggers) const;

 private:
  struct WheelRecord {
    WheelCollider* wheel;
    unsigned id;
  };
  struct JointRecord {
    Joint* joint = nullptr;
    unsigned id = 0;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyRecord* a = nullptr;
    BodyRecord* b = nullptr;
    bool framed = false;  // frames fixed at the first build
    Vector3 pivotA, pivotB, axisA, axisB, swingA, swingB;  // object frames (b: world when no body)
    Quaternion rest;  // rotation of a relative to b when the joint was made
  };
  class Dispatcher;
  class PairFilter;


  BodyRecord* RegisteredBody(const Rigidbody* rb) const;
  BodyRecord* FindBodyFor(const Collider& collider) const;
  void DetectChanges();
  void ResolveAttachments();
  void RebuildCollider(ColliderRecord& c);
  void RebuildBody(BodyRecord& b);
  void BuildShape(ColliderRecord& c);
  void RemoveObject(ColliderRecord& c);
  void RemoveBodyObject(BodyRecord& b);
  void PlaceRiders(BodyRecord& b);
  void ChainOf(ColliderRecord& c);
  bool ChainHolds(const ColliderRecord& c) const;
  btTransform PoseOf(const Transform& t) const;
  btTransform BodyPose(const BodyRecord& b) const;
  void BuildJoint(JointRecord& j);
  void DropJoint(JointRecord& j);
  void DropJointsOf(const BodyRecord& b);
  void ApplyBodyState(BodyRecord& b);
  void RunWheels(float dt);
  // The velocities the next step gives a body from its gathered forces and gravity, before drag.
  void PendingMotion(const BodyRecord& b, float dt, Vector3& v, Vector3& w) const;
  void RunHingeSprings(float dt);
  void Integrate(BodyRecord& b, float dt);
  void WriteBack(BodyRecord& b);
  void ClampFastMotion(BodyRecord& b);
  void UpdateJointAngles();
  std::vector<ContactTracker::Pair> GatherContacts() const;
  ContactTracker::Side SideOf(const ColliderRecord& c) const;
  Vector3 VelocityOf(const ColliderRecord& c) const;

  PhysicsWorld& owner_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<PairFilter> filter_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  unsigned nextId_ = 1;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  std::vector<WheelRecord> wheels_;
  std::vector<std::unique_ptr<JointRecord>> joints_;
  std::unordered_map<const Rigidbody*, BodyRecord*> bodyIndex_;
  std::unordered_map<const Collider*, ColliderRecord*> colliderIndex_;
  bool attachmentsDirty_ = false;
  bool pending_ = false;  // something to build before the next step or query
  ContactTracker contacts_;
};

}  // namespace platform
