/*
 * Steps bodies held by hinge and character joints and checks where they may move. Most tests hang
 * a ball from a fixed point in the world with Pendulum, set the joint's fields before the first
 * step, then step and measure. The door test loads two connected bodies from text instead, as it
 * is about contact between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsTestKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;
using physicstest::ContactLog;
using physicstest::Make;
using physicstest::Steps;

namespace {

// A small ball hung 1 m below a pivot in the world.
template <class J>
J* Pendulum(Engine& engine, Rigidbody*& body, bool gravity = true) {
  GameObject* g = Make(engine, "Bob", {0, 0, 0});
  g->AddComponent<SphereCollider>()->radius = 0.2f;
  body = g->AddComponent<Rigidbody>();
  body->useGravity = gravity;
  body->angularDrag = 0;
  J* joint = g->AddComponent<J>();
  // The anchor is in the body's own space; with the ball at the origin it lies at (0, 1, 0) in the
  // world.
  joint->anchor = {0, 1, 0};
  return joint;
}

TEST(Hinges, SwingOnlyAboutTheirAxisAroundTheAnchor) {
  Engine engine;
  Rigidbody* bob;
  Pendulum<HingeJoint>(engine, bob);
  bob->SetVelocity({0, 0, 2});
  bob->AddTorque({0, 50, 0}, ForceMode::Impulse);  // a twist the hinge must refuse
  float highest = -1;
  for (int i = 0; i < 100; ++i) {
    Steps(engine, 1);
    const Vector3 p = bob->position();
    EXPECT_NEAR(Vector3::Distance(p, {0, 1, 0}), 1, 0.02f);
    EXPECT_NEAR(p.x, 0, 0.01f);
    highest = std::max(highest, p.y);
  }
  EXPECT_GT(highest, -0.85f);  // it did swing up
  const Vector3 w = bob->angularVelocity();
  EXPECT_NEAR(w.y, 0, 0.05f);
  EXPECT_NEAR(w.z, 0, 0.05f);
}

TEST(Hinges, SpringTurnsTheHingeToItsTarget) {
  Engine engine;
  Rigidbody* bob;
  auto* hinge = Pendulum<HingeJoint>(engine, bob, false);
  hinge->useSpring = true;
  hinge->spring = 20;
  hinge->damper = 2;
  // With gravity off the spring has no weight to hold, so it can settle at 30 itself and not
  // somewhat short of it.
  hinge->targetPosition = 30;
  Steps(engine, 250);
  EXPECT_NEAR(hinge->angle(), 30, 0.5f);
  EXPECT_NEAR(hinge->velocity(), 0, 0.5f);
  EXPECT_LT(Quaternion::Angle(bob->rotation(), Quaternion::AngleAxis(30, {1, 0, 0})), 1.0f);
  // The bob went round the pivot with it.
  const Vector3 expected = Vector3{0, 1, 0} + Quaternion::AngleAxis(30, {1, 0, 0}) * Vector3{0, -1, 0};
  // Worked out, the expected place is (0, 1 - 0.866, -0.5) = (0, 0.134, -0.5).
  EXPECT_NEAR(Vector3::Distance(bob->position(), expected), 0, 0.02f);
}

TEST(Hinges, ConnectedBodiesCollideOnlyWhenAllowed) {
  for (bool allowed : {false, true}) {
    SCOPED_TRACE(allowed);
    Engine engine;
    // The door spans x -0.5..0.5 and the frame 0.4..1.4, so they overlap by 0.1 from the start and
    // need no push to touch. The log takes only the enter of a collision, so five steps of contact
    // still count as 1.
    ASSERT_TRUE(engine.scenes().LoadNowFromText(R"({"objects": [
      {"name": "Door", "position": [0, 0, 0],
       "components": [{"type": "BoxCollider", "size": [1, 2, 0.2]}, {"type": "Rigidbody", "useGravity": false},
                      {"type": "ContactLog"},
                      {"type": "HingeJoint", "connectedBody": "Frame", "anchor": [0.5, 0, 0], "axis": [0, 1, 0],
                       "enableCollision": )" + std::string(allowed ? "true" : "false") + R"(}]},
      {"name": "Frame", "position": [0.9, 0, 0],
       "components": [{"type": "BoxCollider", "size": [1, 2, 0.2]}, {"type": "Rigidbody", "isKinematic": true}]}]})",
                                                "door.json"));
    Steps(engine, 5);
    EXPECT_EQ(GameObject::Find("Door")->GetComponent<ContactLog>()->Count("collision"), allowed ? 1 : 0);
  }
}

TEST(CharacterJoints, LimitEachSwingToItsOwnAngle) {
  struct Case {
    Vector3 push;
    float limit;  // the swing it stirs: about the swing axis (x) or about the third axis (z)
  };
  for (Case c : {Case{{0, 0, 3}, 15}, Case{{3, 0, 0}, 45}}) {
    SCOPED_TRACE(c.limit);
    Engine engine;
    Rigidbody* bob;
    auto* joint = Pendulum<CharacterJoint>(engine, bob);
    // The arm runs along y, the twist axis. A push along z swings it about x, held by swing1Limit,
    // and a push along x swings it about z, held by swing2Limit.
    joint->axis = {0, 1, 0};
    joint->swingAxis = {1, 0, 0};
    joint->swing1Limit = 15;
    joint->swing2Limit = 45;
    bob->SetVelocity(c.push);
    float widest = 0;
    for (int i = 0; i < 100; ++i) {
      Steps(engine, 1);
      const Vector3 arm = bob->position() - Vector3{0, 1, 0};
      widest = std::max(widest, Vector3::Angle(arm, Vector3::down()));
      EXPECT_NEAR(arm.magnitude(), 1, 0.03f);
    }
    // Unlimited, this push would swing it out to 57 degrees.
    EXPECT_LT(widest, c.limit + 5);
    // The accepted bands are 12..20 and 42..50 degrees; they do not meet, so swapped limits would
    // fail.
    EXPECT_GT(widest, c.limit - 3);
  }
}

}  // namespace
