#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PhysicsTestKit.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HeightFieldCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

using namespace platform;
using physicstest::ContactLog;
using physicstest::Steps;

namespace {

// A 1000 kg cart on four wheels; the ground is added by each test.
constexpr const char* kCart = R"(
  {"name": "Cart", "position": [0, 2.2, 0],
   "components": [{"type": "Rigidbody", "mass": 1000}, {"type": "BoxCollider", "size": [2, 0.5, 3]},
                  {"type": "ContactLog"}],
   "children": [
     {"name": "FL", "position": [-0.9, -0.25, 1.3], "components": [{"type": "WheelCollider"}]},
     {"name": "FR", "position": [0.9, -0.25, 1.3], "components": [{"type": "WheelCollider"}]},
     {"name": "RL", "position": [-0.9, -0.25, -1.3], "components": [{"type": "WheelCollider"}]},
     {"name": "RR", "position": [0.9, -0.25, -1.3], "components": [{"type": "WheelCollider"}]}]})";

std::vector<WheelCollider*> Wheels() { return GameObject::Find("Cart")->GetComponentsInChildren<WheelCollider>(); }

// A flat height field 200 m across whose surface is at y = 1 (half of its 2 m height range).
void LoadCartOnField(Engine& engine) {
  std::string scene = R"({"objects": [{"name": "Field", "position": [-100, 0, -100],
      "components": [{"type": "HeightFieldCollider", "resolutionX": 3, "resolutionZ": 3, "size": [200, 2, 200],
                      "heights": [0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5]}]}, )";
  scene += kCart;
  scene += "]}";
  ASSERT_TRUE(engine.scenes().LoadNowFromText(scene, "field.json"));
}

TEST(Wheels, HoldABodyOnAHeightFieldAtTheSpringsRestLength) {
  Engine engine;
  LoadCartOnField(engine);
  Steps(engine, 200);
  Rigidbody* cart = GameObject::Find("Cart")->GetComponent<Rigidbody>();
  // Each spring carries a quarter of the weight: compression m g / 4 k.
  const float compression = 1000 * 9.81f / (4 * 35000);
  const float travel = 0.3f + 0.4f;
  EXPECT_NEAR(cart->position().y, 1 + (travel - compression) + 0.25f, 0.01f);
  EXPECT_NEAR(cart->velocity().magnitude(), 0, 0.01f);
  for (WheelCollider* w : Wheels()) {
    EXPECT_TRUE(w->isGrounded());
    EXPECT_NEAR(w->compression(), compression, 0.005f);
    EXPECT_EQ(w->groundCollider(), GameObject::Find("Field")->GetComponent<HeightFieldCollider>());
  }
  EXPECT_TRUE(GameObject::Find("Cart")->GetComponent<ContactLog>()->entries.empty());  // the box never touched
}

TEST(Wheels, MotorTorqueRollsTheBodyForwardAndBrakesStopIt) {
  Engine engine;
  std::string scene = R"({"objects": [{"name": "Ground", "position": [0, 0.5, 0],
      "components": [{"type": "BoxCollider", "size": [400, 1, 400]}]}, )";
  scene += kCart;
  scene += "]}";
  ASSERT_TRUE(engine.scenes().LoadNowFromText(scene, "ground.json"));
  GameObject* cart = GameObject::Find("Cart");
  cart->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // forward is +x
  Rigidbody* rb = cart->GetComponent<Rigidbody>();
  Steps(engine, 100);
  const float height = rb->position().y;
  for (WheelCollider* w : Wheels()) w->motorTorque = 400;  // 1000 N per wheel: 4 m/s2
  Steps(engine, 50);
  EXPECT_NEAR(rb->velocity().x, 4, 0.3f);
  EXPECT_NEAR(rb->velocity().z, 0, 0.05f);
  EXPECT_NEAR(rb->position().y, height, 0.05f);
  EXPECT_GT(rb->position().x, 1.5f);
  for (WheelCollider* w : Wheels()) EXPECT_NEAR(w->rpm(), rb->velocity().x / (2 * Mathf::PI * 0.4f) * 60, 5);

  for (WheelCollider* w : Wheels()) {
    w->motorTorque = 0;
    w->brakeTorque = 3000;
  }
  Steps(engine, 100);
  EXPECT_NEAR(rb->velocity().magnitude(), 0, 0.05f);
  const float stoppedAt = rb->position().x;
  Steps(engine, 50);
  EXPECT_NEAR(rb->position().x, stoppedAt, 0.01f);  // the brake does not push it back
}

TEST(Wheels, LeaveTheGroundWhenTheBodyIsLifted) {
  Engine engine;
  LoadCartOnField(engine);
  Steps(engine, 50);
  GameObject::Find("Cart")->transform().SetPosition({0, 10, 0});
  Steps(engine, 1);
  for (WheelCollider* w : Wheels()) EXPECT_FALSE(w->isGrounded());
}

// A craft like the player's: a 9 x 1.5 x 8.5 m body box above its origin, which is its centre of
// mass; a nose wheel 3 m ahead and two main wheels 1.6 m out and 0.4 m behind, their tops 0.35 m
// below the origin, 0.3 m of travel and 0.4 m radius. The ground's surface is at y = 80.
struct Rig {
  const char* name;
  float mass, spring, damper;
  float torque;  // per wheel: 1.5 m/s2 for the whole craft
};
const Rig kRigs[] = {
    {"light craft, soft springs", 0.9f, 60, 8, 0.18f},
    {"light craft, default springs", 0.9f, 35000, 4500, 0.18f},
    {"heavy craft, default springs", 1000, 35000, 4500, 200},
};

struct Ground {
  const char* name;
  std::string json;
};

std::vector<Ground> Grounds() {
  std::string heights;
  for (int i = 0; i < 9 * 17; ++i) heights += i ? ", 0.8" : "0.8";
  return {
      {"runway box", R"({"name": "Ground", "position": [0, 79.85, 0],
                         "components": [{"type": "BoxCollider", "size": [60, 0.3, 700]}]})"},
      {"height field", R"({"name": "Ground", "position": [-200, 0, -400], "components": [{"type": "HeightFieldCollider",
                           "resolutionX": 9, "resolutionZ": 17, "size": [400, 100, 800], "heights": [)" +
                           heights + "]}]}"},
  };
}

// The craft's body and wheels; body is the box collider's fields, parts more children.
std::string Craft(const Rig& rig, float y, const std::string& body = R"("size": [9, 1.5, 8.5], "center": [0, 0.45, 0])",
                  const std::string& parts = "") {
  auto wheel = [&](const char* name, const char* at) {
    return std::string(R"({"name": ")") + name + R"(", "position": )" + at +
           R"(, "components": [{"type": "WheelCollider", "radius": 0.4, "suspensionDistance": 0.3, "suspensionSpring": )" +
           std::to_string(rig.spring) + R"(, "suspensionDamper": )" + std::to_string(rig.damper) + "}]}";
  };
  return R"({"name": "Craft", "position": [0, )" + std::to_string(y) + R"(, -300],
      "components": [{"type": "Rigidbody", "mass": )" + std::to_string(rig.mass) + R"(},
                     {"type": "BoxCollider", )" + body + R"(}, {"type": "ContactLog"}],
      "children": [)" + parts + wheel("Nose", "[0, -0.35, 3]") + ", " + wheel("Left", "[-1.6, -0.35, -0.4]") + ", " +
         wheel("Right", "[1.6, -0.35, -0.4]") + "]}";
}

// By the lever rule the nose wheel carries 0.4 / 3.4 of the weight, each main wheel 1.5 / 3.4.
float NoseCompression(const Rig& r) { return 0.4f / 3.4f * r.mass * 9.81f / r.spring; }
float MainCompression(const Rig& r) { return 1.5f / 3.4f * r.mass * 9.81f / r.spring; }
// The origin's height when the craft stands: the tops' 0.35 m plus the 0.7 m reach, less the
// compression under the origin (0.4 / 3.4 of the way from the main wheels to the nose).
float StandingHeight(const Rig& r) {
  const float main = MainCompression(r);
  return 80 + 0.35f + 0.7f - (main + (NoseCompression(r) - main) * 0.4f / 3.4f);
}

class CraftWheels : public ::testing::Test {
 protected:
  void Load(const Ground& ground, const std::string& craft) {
    engine.reset();  // engines nest: the old one goes before the new one is made
    engine = std::make_unique<Engine>();
    ASSERT_TRUE(engine->scenes().LoadNowFromText(R"({"objects": [)" + ground.json + ", " + craft + "]}", "craft.json"));
    GameObject* g = GameObject::Find("Craft");
    ASSERT_NE(g, nullptr);
    body = g->GetComponent<Rigidbody>();
    log = g->GetComponent<ContactLog>();
    wheels = g->GetComponentsInChildren<WheelCollider>();
    ASSERT_EQ(wheels.size(), 3u);
  }
  // Steps n times; counts the steps on which some wheel lost the ground.
  int StepsOffTheGround(int n) {
    int off = 0;
    for (int i = 0; i < n; ++i) {
      Steps(*engine, 1);
      for (WheelCollider* w : wheels) off += !w->isGrounded();
    }
    return off;
  }
  void ExpectStanding(const Rig& rig) {
    EXPECT_NEAR(body->position().y, StandingHeight(rig), 0.003f);
    EXPECT_NEAR(wheels[0]->compression(), NoseCompression(rig), std::max(0.1f * NoseCompression(rig), 1e-4f));
    for (WheelCollider* w : {wheels[1], wheels[2]})
      EXPECT_NEAR(w->compression(), MainCompression(rig), std::max(0.1f * MainCompression(rig), 1e-4f));
    for (WheelCollider* w : wheels) EXPECT_EQ(w->groundCollider(), GameObject::Find("Ground")->GetComponent<Collider>());
  }

  std::unique_ptr<Engine> engine;
  Rigidbody* body = nullptr;
  ContactLog* log = nullptr;
  std::vector<WheelCollider*> wheels;
};

TEST_F(CraftWheels, LightAndHeavyCraftsStandStillOnTheirWheels) {
  for (const Ground& ground : Grounds())
    for (const Rig& rig : kRigs) {
      SCOPED_TRACE(std::string(rig.name) + " on a " + ground.name);
      Load(ground, Craft(rig, 81.2f));
      Steps(*engine, 150);
      EXPECT_EQ(StepsOffTheGround(50), 0);
      ExpectStanding(rig);
      EXPECT_LT(body->velocity().magnitude(), 0.005f);  // no creeping on a level ground
      EXPECT_EQ(log->Count("collision"), 0);           // the body box never touched
    }
}

TEST_F(CraftWheels, MotorTorqueRollsLightAndHeavyCraftsOnTheirWheels) {
  for (const Ground& ground : Grounds())
    for (const Rig& rig : kRigs) {
      SCOPED_TRACE(std::string(rig.name) + " on a " + ground.name);
      Load(ground, Craft(rig, 81.2f));
      Steps(*engine, 150);
      for (WheelCollider* w : wheels) w->motorTorque = rig.torque;
      EXPECT_EQ(StepsOffTheGround(100), 0);
      EXPECT_NEAR(body->velocity().z, 3, 0.1f);  // 1.5 m/s2 for 2 s
      EXPECT_NEAR(body->velocity().x, 0, 0.01f);
      EXPECT_NEAR(body->position().x, 0, 0.01f);
      EXPECT_NEAR(body->position().y, StandingHeight(rig), 0.02f);
      EXPECT_EQ(log->Count("collision"), 0);
    }
}

TEST_F(CraftWheels, SideGripStopsASidewaysSlide) {
  for (const Rig& rig : kRigs) {
    SCOPED_TRACE(rig.name);
    Load(Grounds()[0], Craft(rig, 81.2f));
    Steps(*engine, 150);
    body->SetVelocity({2, 0, 0});
    // Grip of at most the weight stops 2 m/s in about 0.2 s.
    Steps(*engine, 25);
    EXPECT_NEAR(body->velocity().x, 0, 0.05f);
    EXPECT_LT(body->position().x, 0.5f);
    Steps(*engine, 100);
    EXPECT_EQ(StepsOffTheGround(10), 0);
    ExpectStanding(rig);
  }
}

TEST_F(CraftWheels, TheBodysOwnCollidersNeverBlockItsWheels) {
  // The box now reaches below the wheels' tops, a belly part hangs right over the left wheel's
  // path and a trigger spans the whole underside; the wheels look through all of them.
  const Rig& rig = kRigs[0];
  const std::string parts = R"(
      {"name": "Belly", "position": [-1.6, -0.75, -0.4], "components": [{"type": "SphereCollider", "radius": 0.1}]},
      {"name": "Sensor", "position": [0, -0.8, 0], "components": [{"type": "BoxCollider", "isTrigger": true,
                                                                   "size": [10, 0.1, 10]}]}, )";
  Load(Grounds()[0], Craft(rig, 81.05f, R"("size": [9, 1.5, 8.5], "center": [0, -0.15, 0])", parts));
  Steps(*engine, 150);
  EXPECT_EQ(StepsOffTheGround(50), 0);
  ExpectStanding(rig);
  EXPECT_TRUE(log->entries.empty());
}

TEST_F(CraftWheels, ACraftSunkOntoItsBoxClimbsBackOntoItsWheels) {
  // Resting on its box, the wheels' tops are 5 cm inside the runway.
  for (const Rig& rig : {kRigs[0], kRigs[1]}) {
    SCOPED_TRACE(rig.name);
    Load(Grounds()[0], Craft(rig, 80.3f));
    Steps(*engine, 1);
    for (WheelCollider* w : wheels) {
      EXPECT_TRUE(w->isGrounded());
      EXPECT_FLOAT_EQ(w->compression(), 0.7f);  // reported as fully compressed
    }
    Steps(*engine, 200);
    EXPECT_EQ(StepsOffTheGround(50), 0);
    ExpectStanding(rig);
  }
}

TEST(HeightFields, SampleHeightMatchesTheCollisionSurface) {
  Engine engine;
  GameObject* hill = engine.activeScene().CreateObject("Hill");
  hill->transform().SetPosition({10, 5, 20});
  auto* field = hill->AddComponent<HeightFieldCollider>();
  // 4 x 3 samples over 30 x 20 m; heights are fractions of 10 m.
  field->SetHeights(4, 3, {0.0f, 0.2f, 0.4f, 0.1f,  //
                           0.3f, 0.9f, 0.5f, 0.0f,  //
                           1.0f, 0.6f, 0.2f, 0.7f},
                    {30, 10, 20});
  for (Vector3 at : {Vector3{12, 0, 21}, Vector3{17, 0, 27}, Vector3{24.5f, 0, 33}, Vector3{38, 0, 39.5f},
                     Vector3{10.1f, 0, 39.9f}}) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(at + Vector3{0, 100, 0}, Vector3::down(), hit)) << at.x << " " << at.z;
    EXPECT_NEAR(field->SampleHeight(at), hit.point.y - 5, 1e-3f) << at.x << " " << at.z;
  }
  // Grid corners are the given heights; outside the grid there is no ground.
  EXPECT_NEAR(field->SampleHeight({10, 0, 20}), 0, 1e-5f);
  EXPECT_NEAR(field->SampleHeight({40, 0, 40}), 7, 1e-5f);
  EXPECT_NEAR(field->SampleHeight({20, 0, 30}), 9, 1e-5f);
  EXPECT_FALSE(Physics::Raycast({50, 100, 30}, Vector3::down(), 200));

  LogCapture log;
  field->SetHeights(4, 3, {1, 2, 3}, {30, 10, 20});
  EXPECT_NE(log.Text().find("exactly resX * resZ"), std::string::npos);
  EXPECT_NEAR(field->SampleHeight({40, 0, 40}), 7, 1e-5f);  // kept the old heights
}

TEST(HeightFields, AFastBodyHitsAHillInsteadOfPassingThrough) {
  Engine engine;
  // A ridge rising 40 m over 20 m, and a 1 m crate flying at it at 150 m/s (3 m per step).
  ASSERT_TRUE(engine.scenes().LoadNowFromText(R"({"objects": [
    {"name": "Ridge", "position": [-50, 0, 0], "components": [{"type": "ContactLog"},
      {"type": "HeightFieldCollider", "resolutionX": 2, "resolutionZ": 3, "size": [100, 40, 40],
       "heights": [0, 0, 1, 1, 0, 0]}]},
    {"name": "Crate", "position": [0, 10, -40], "components": [{"type": "BoxCollider"}, {"type": "ContactLog"},
      {"type": "Rigidbody", "useGravity": false}]}]})",
                                              "ridge.json"));
  Rigidbody* crate = GameObject::Find("Crate")->GetComponent<Rigidbody>();
  auto* ridge = GameObject::Find("Ridge")->GetComponent<HeightFieldCollider>();
  crate->SetVelocity({0, 0, 150});
  for (int i = 0; i < 40; ++i) {
    Steps(engine, 1);
    const Vector3 p = crate->position();
    EXPECT_GT(p.y - ridge->SampleHeight(p), 0.3f) << "step " << i;  // never inside the hill
  }
  const ContactLog& log = *GameObject::Find("Crate")->GetComponent<ContactLog>();
  ASSERT_GE(log.Count("collision"), 1);
  EXPECT_EQ(log.entries[0].other, "Ridge");
  // It struck the slope (y = 2 z) at its height, where a step of 3 m would have skipped past.
  const ContactPoint& first = log.entries[0].collision.contacts.front();
  EXPECT_NEAR(first.point.z, 5, 1.5f);
  EXPECT_NEAR(first.point.y, 2 * first.point.z, 0.5f);
  EXPECT_GE(GameObject::Find("Ridge")->GetComponent<ContactLog>()->Count("collision"), 1);
}

}  // namespace
