#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;
using physicstest::ContactLog;
using physicstest::Steps;

namespace {

// A ring of two trigger posts on a static pole, and a craft whose wide hull (a child collider)
// flies through both posts at once.
constexpr const char* kRing = R"({"objects": [
  {"name": "Ring", "position": [0, 0, 10], "components": [{"type": "ContactLog"}], "children": [
    {"name": "Left", "position": [-1, 0, 0],
     "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 4, 0.5]}, {"type": "ContactLog"}]},
    {"name": "Right", "position": [1, 0, 0],
     "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 4, 0.5]}, {"type": "ContactLog"}]},
    {"name": "Pole", "position": [0, -3, 0],
     "components": [{"type": "BoxCollider", "size": [0.5, 3, 0.5]}, {"type": "ContactLog"}]}]},
  {"name": "Craft", "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "ContactLog"}], "children": [
    {"name": "Hull", "components": [{"type": "BoxCollider", "size": [4, 1, 1]}, {"type": "ContactLog"}]}]}]})";

ContactLog& LogOf(const char* path) { return *GameObject::Find(path)->GetComponent<ContactLog>(); }

long long FrameOf(const ContactLog& log, const std::string& what, int nth = 0) {
  for (auto& e : log.entries)
    if (e.what == what && nth-- == 0) return e.frame;
  return -1;
}

TEST(Triggers, TwoPostsOfOneRingEnteredInOneStepGiveTwoEntersStaysAndExits) {
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadNowFromText(kRing, "ring.json"));
  GameObject::Find("Craft")->GetComponent<Rigidbody>()->SetVelocity({0, 0, 10});
  Steps(engine, 150);

  // The hull and the craft above it (its rigid body's object) hear each post once per phase.
  for (const char* path : {"Craft/Hull", "Craft"}) {
    SCOPED_TRACE(path);
    const ContactLog& log = LogOf(path);
    ASSERT_EQ(log.Count("enter"), 2);
    ASSERT_EQ(log.Count("exit"), 2);
    const long long entered = FrameOf(log, "enter");
    EXPECT_EQ(FrameOf(log, "enter", 1), entered);
    EXPECT_EQ(FrameOf(log, "exit", 1), FrameOf(log, "exit"));
    // Ordered by registration: the left post comes first, in every phase.
    std::vector<std::string> others;
    for (auto& e : log.entries)
      if (e.frame == entered) others.push_back(e.what + " " + e.other);
    EXPECT_EQ(others, (std::vector<std::string>{"enter Left", "enter Right"}));
    // Stays fill the frames strictly between enter and exit, two per frame.
    const long long exited = FrameOf(log, "exit");
    EXPECT_EQ(log.Count("stay"), 2 * (exited - entered - 1));
    EXPECT_GT(exited - entered, 3);
    for (auto& e : log.entries) {
      if (e.what == "stay") {
        EXPECT_TRUE(e.frame > entered && e.frame < exited);
      }
    }
  }
  // Each post hears the hull; the ring root and the static pole hear nothing.
  EXPECT_EQ(LogOf("Ring/Left").Lines().size(), LogOf("Ring/Right").Lines().size());
  EXPECT_EQ(LogOf("Ring/Left").Count("enter"), 1);
  EXPECT_EQ(LogOf("Ring/Left").entries.front().other, "Hull");
  EXPECT_TRUE(LogOf("Ring").entries.empty());
  EXPECT_TRUE(LogOf("Ring/Pole").entries.empty());
}

TEST(Triggers, NeedARigidBodyOnOneSideAndKinematicCounts) {
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadNowFromText(R"({"objects": [
    {"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]}, {"type": "ContactLog"}]},
    {"name": "Rock", "components": [{"type": "BoxCollider"}]},
    {"name": "Lift", "position": [1, 0, 0],
     "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": true}]}]})",
                                              "zone.json"));
  Steps(engine, 3);
  EXPECT_EQ(LogOf("Zone").Lines(), (std::vector<std::string>{"1 enter Lift", "2 stay Lift", "3 stay Lift"}));
  // A trigger whose other side leaves the world ends without an exit.
  GameObject::Find("Lift")->SetActive(false);
  Steps(engine, 2);
  EXPECT_EQ(LogOf("Zone").entries.size(), 3u);
}

// A crate whose collider sits on a child falls onto static ground.
constexpr const char* kDrop = R"({"objects": [
  {"name": "Ground", "layer": 9, "position": [0, -0.5, 0],
   "components": [{"type": "BoxCollider", "size": [20, 1, 20]}, {"type": "ContactLog"}]},
  {"name": "Crate", "layer": 8, "position": [0, 2, 0], "components": [{"type": "Rigidbody"}, {"type": "ContactLog"}],
   "children": [{"name": "Shell", "layer": 8, "components": [{"type": "BoxCollider"}, {"type": "ContactLog"}]}]}]})";

TEST(Collisions, EnterReachesBothSidesAndTheRigidBodysObjectOnce) {
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadNowFromText(kDrop, "drop.json"));
  Steps(engine, 100);
  Rigidbody* crate = GameObject::Find("Crate")->GetComponent<Rigidbody>();
  EXPECT_NEAR(crate->position().y, 0.5f, 0.05f);  // resting on the ground

  for (const char* path : {"Crate/Shell", "Crate"}) {
    SCOPED_TRACE(path);
    const ContactLog& log = LogOf(path);
    ASSERT_EQ(log.entries.size(), 1u);  // one enter for the whole rest on the ground
    const Collision& c = log.entries[0].collision;
    EXPECT_EQ(c.gameObject, GameObject::Find("Ground"));
    EXPECT_EQ(c.collider, GameObject::Find("Ground")->GetComponent<BoxCollider>());
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_GT(c.relativeVelocity.y, 5.0f);  // the ground comes up at the falling crate
    ASSERT_FALSE(c.contacts.empty());
    for (auto& p : c.contacts) {
      EXPECT_NEAR(p.normal.y, 1, 1e-3f);  // from the ground towards the crate
      EXPECT_NEAR(p.point.y, 0, 0.05f);
    }
  }
  const ContactLog& ground = LogOf("Ground");
  ASSERT_EQ(ground.entries.size(), 1u);
  const Collision& g = ground.entries[0].collision;
  EXPECT_EQ(g.gameObject, GameObject::Find("Crate/Shell"));
  EXPECT_EQ(g.rigidbody, crate);
  EXPECT_LT(g.relativeVelocity.y, -5.0f);
  EXPECT_NEAR(g.contacts.front().normal.y, -1, 1e-3f);
}

TEST(Collisions, IgnoredLayerPairsPassThroughEachOther) {
  for (bool ignore : {false, true}) {
    SCOPED_TRACE(ignore);
    Engine engine;
    Physics::IgnoreLayerCollision(8, 9, ignore);
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(9, 8), ignore);
    ASSERT_TRUE(engine.scenes().LoadNowFromText(kDrop, "drop.json"));
    Steps(engine, 100);
    const float y = GameObject::Find("Crate")->transform().position().y;
    if (ignore) {
      EXPECT_LT(y, -5.0f);
      EXPECT_TRUE(LogOf("Crate").entries.empty());
      EXPECT_TRUE(LogOf("Ground").entries.empty());
    } else {
      EXPECT_NEAR(y, 0.5f, 0.05f);
      EXPECT_EQ(LogOf("Crate").entries.size(), 1u);
    }
  }
}

TEST(Collisions, AKinematicBodyAgainstStaticGroundIsNoCollision) {
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadNowFromText(R"({"objects": [
    {"name": "Ground", "components": [{"type": "BoxCollider", "size": [10, 1, 10]}, {"type": "ContactLog"}]},
    {"name": "Lift", "position": [0, 0.8, 0],
     "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "isKinematic": true}, {"type": "ContactLog"}]}]})",
                                              "lift.json"));
  Steps(engine, 10);
  EXPECT_TRUE(LogOf("Ground").entries.empty());
  EXPECT_TRUE(LogOf("Lift").entries.empty());
}

// Callbacks may destroy and deactivate what they touch; the rest of the step's events still arrive
// safely and nothing reaches an inactive object.
class Smasher : public Component {
  COMPONENT(Smasher)
 public:
  void OnCollisionEnter(const Collision& c) override {
    c.gameObject->SetActive(false);
    Destroy(&gameObject());
  }
};
REGISTER_COMPONENT(Smasher) {}

TEST(Collisions, CallbacksMayDeactivateAndDestroy) {
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadNowFromText(R"({"objects": [
    {"name": "Ground", "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider", "size": [20, 1, 20]}, {"type": "ContactLog"}]},
    {"name": "Bomb", "position": [0, 1, 0],
     "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}, {"type": "Smasher"}, {"type": "ContactLog"}]}]})",
                                              "bomb.json"));
  Steps(engine, 60);
  EXPECT_EQ(GameObject::Find("Bomb"), nullptr);
  EXPECT_EQ(GameObject::Find("Ground"), nullptr);  // inactive now
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::down(), 10));
}

}  // namespace
