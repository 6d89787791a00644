#include <gtest/gtest.h>

#include <cmath>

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
