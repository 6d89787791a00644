/*
 * Checks rigid bodies against values worked out by hand from the integration rule. Most tests put
 * a ball in the fixture's engine, set its state or push it, run a number of physics steps and
 * compare velocity, spin or pose. The expected numbers rest on a step of 0.02 s, on gravity of
 * 9.81 and on pushes that take effect at the next step, so a change to one of these shifts many
 * tests at once. The last tests leave the fixture and load whole scenes from text, to compare two
 * runs of a pile and to read fields back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "PhysicsTestKit.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;
using physicstest::Make;
using physicstest::Steps;

namespace {

// The test framework builds a new fixture for each test, so tests never see each other's bodies.
// Cases looped inside one test do share the engine and must remove their ball before the next one
// is placed.
class Bodies : public ::testing::Test {
 protected:
  // A free ball: no ground, no gravity unless asked.
  Rigidbody* Ball(Vector3 at, float mass = 1, bool gravity = false) {
    GameObject* g = Make(engine, "Ball", at);
    g->AddComponent<SphereCollider>();
    auto* rb = g->AddComponent<Rigidbody>();
    rb->mass = mass;
    rb->useGravity = gravity;
    // Spin must keep its exact value between steps, because several tests compare it with
    // tolerances as small as 1e-6. Tests about angular drag set their own value afterwards.
    rb->angularDrag = 0;
    return rb;
  }
  Engine engine;
};

// The tolerance is absolute and applies to each axis on its own, so an expected zero is checked as
// strictly as a large component.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(Bodies, DragScalesVelocityByOneMinusDragTimesStepEachStep) {
  struct Case {
    float drag, angularDrag;
    int steps;
  };
  // The first case leaves 1 - 2 * 0.02 = 0.96 of the velocity after each step, so 0.96^25 after
  // all of them. In the last case 60 * 0.02 = 1.2 exceeds 1: the factor must stop at 0, as a
  // negative one would reverse the motion.
  for (Case c : {Case{2, 1, 25}, Case{0.5f, 3, 60}, Case{60, 80, 1}}) {
    Rigidbody* rb = Ball({0, 0, 0});
    rb->drag = c.drag;
    rb->angularDrag = c.angularDrag;
    rb->SetVelocity({10, 0, -4});
    rb->SetAngularVelocity({0, 5, 0});
    Steps(engine, c.steps);
    const float linear = std::pow(std::max(0.0f, 1 - c.drag * 0.02f), c.steps);
    const float angular = std::pow(std::max(0.0f, 1 - c.angularDrag * 0.02f), c.steps);
    ExpectNear(rb->velocity(), Vector3{10, 0, -4} * linear, 1e-4f);
    ExpectNear(rb->angularVelocity(), Vector3{0, 5, 0} * angular, 1e-4f);
    Destroy(&rb->gameObject());
    // A frame of zero length after Destroy lets the engine finish the removal without advancing
    // time, since the next ball starts at the same point and would otherwise overlap this one.
    engine.RunFrame(0);
  }
}

TEST_F(Bodies, GravityWithDragFollowsTheSameRule) {
  Rigidbody* rb = Ball({0, 100, 0}, 3, true);
  rb->drag = 1;
  float expected = 0;
  // Gravity is added before drag is applied, so the first step gives -0.1962 * 0.98 = -0.192276.
  // The other order would give -0.1962. The mass of 3 does not appear, because gravity accelerates
  // all masses alike.
  for (int i = 0; i < 40; ++i) expected = (expected - 9.81f * 0.02f) * (1 - 0.02f);
  Steps(engine, 40);
  EXPECT_NEAR(rb->velocity().y, expected, 1e-4f);
  EXPECT_LT(rb->position().y, 100.0f);
}

TEST_F(Bodies, EachForceModeChangesVelocityAsItsUnitsSay) {
  struct Case {
    ForceMode mode;
    float expected;  // velocity after one step from a push of 10 on a 2 kg body
  };
  // Force and Impulse are divided by the mass, Force and Acceleration are multiplied by the step:
  // 0.1, 0.2, 5 and 10 m/s in this order. A mass other than 1 is needed to tell Force from
  // Acceleration and Impulse from VelocityChange.
  for (Case c : {Case{ForceMode::Force, 10 / 2.0f * 0.02f}, Case{ForceMode::Acceleration, 10 * 0.02f},
                 Case{ForceMode::Impulse, 10 / 2.0f}, Case{ForceMode::VelocityChange, 10}}) {
    Rigidbody* rb = Ball({0, 0, 0}, 2);
    rb->AddForce({10, 0, 0}, c.mode);
    Steps(engine, 1);
    ExpectNear(rb->velocity(), {c.expected, 0, 0}, 1e-5f);
    // The push is used up by the step.
    Steps(engine, 1);
    ExpectNear(rb->velocity(), {c.expected, 0, 0}, 1e-5f);
    Destroy(&rb->gameObject());
    engine.RunFrame(0);
  }
}

TEST_F(Bodies, TorqueModesScaleLikeForceModes) {
  // The balls stand 5 m apart so that no contact disturbs their spin while they share the same
  // steps.
  Rigidbody* force = Ball({0, 0, 0}, 2);
  Rigidbody* impulse = Ball({5, 0, 0}, 2);
  Rigidbody* change = Ball({10, 0, 0}, 2);
  Rigidbody* accel = Ball({15, 0, 0}, 2);
  force->AddTorque({0, 10, 0}, ForceMode::Force);
  // An impulse of 10 * 0.02 is what a torque of 10 delivers over one step, so both balls must end
  // with the same spin.
  impulse->AddTorque({0, 10 * 0.02f, 0}, ForceMode::Impulse);
  change->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
  accel->AddTorque({0, 3, 0}, ForceMode::Acceleration);
  Steps(engine, 1);
  EXPECT_GT(force->angularVelocity().y, 0.0f);
  EXPECT_NEAR(impulse->angularVelocity().y, force->angularVelocity().y, 1e-5f);
  EXPECT_NEAR(change->angularVelocity().y, 3, 1e-5f);
  EXPECT_NEAR(accel->angularVelocity().y, 3 * 0.02f, 1e-6f);
  // A heavier body of the same shape turns less under the same torque.
  Rigidbody* heavy = Ball({20, 0, 0}, 4);
  heavy->AddTorque({0, 10, 0}, ForceMode::Force);
  Steps(engine, 1);
  // The first ball has been through two steps by now, yet still has the spin of its first one: its
  // torque was used up and its angular drag is 0. Twice the mass in the same shape means twice the
  // inertia, hence half the spin.
  EXPECT_NEAR(heavy->angularVelocity().y, force->angularVelocity().y / 2, 1e-5f);
}

TEST_F(Bodies, RelativeAndOffCentreForces) {
  Rigidbody* turned = Ball({0, 0, 0});
  // A yaw of 90 degrees turns local +z into world +x, so the relative push must show up as
  // velocity along x.
  turned->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  turned->AddRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
  Rigidbody* pushed = Ball({5, 0, 0});
  // Torque is r x F: a push on the +x side towards +z spins the ball about -y.
  pushed->AddForceAtPosition({0, 0, 1}, {5.5f, 0, 0}, ForceMode::Impulse);
  Steps(engine, 1);
  ExpectNear(turned->velocity(), {1, 0, 0}, 1e-5f);
  ExpectNear(pushed->velocity(), {0, 0, 1}, 1e-5f);
  const Vector3 w = pushed->angularVelocity();
  EXPECT_NEAR(w.x, 0, 1e-5f);
  EXPECT_NEAR(w.z, 0, 1e-5f);
  EXPECT_LT(w.y, -0.1f);
  // The point velocity agrees with the spin: the pushed side moves faster.
  EXPECT_GT(pushed->GetPointVelocity(pushed->position() + Vector3{0.5f, 0, 0}).z, 1.0f);
}

TEST_F(Bodies, FreezeConstraintsHoldEachAxis) {
  struct Case {
    const char* name;
    int bits;
  };
  const Case cases[] = {{"PositionX", FreezePositionX}, {"PositionY", FreezePositionY},
                        {"PositionZ", FreezePositionZ}, {"RotationX", FreezeRotationX},
                        {"RotationY", FreezeRotationY}, {"RotationZ", FreezeRotationZ},
                        {"Position", FreezePosition},   {"Rotation", FreezeRotation},
                        {"All", FreezeAll}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody* rb = Ball({1, 2, 3}, 1, true);
    rb->SetConstraints(c.bits);
    const Quaternion start = Quaternion::Euler(10, 20, 30);
    // The rotation is set after the constraints, so a frozen body must keep the pose that game
    // code gives it later.
    rb->transform().SetRotation(start);
    // Each axis gets a push and a spin, so an axis that stays still does so because of its
    // constraint. Upwards, 3 m/s against gravity still leaves the ball about 0.38 m higher after
    // 10 steps, so the free y axis cannot happen to be back at its start.
    rb->AddForce({2, 3, 4}, ForceMode::VelocityChange);
    rb->AddTorque({1, 2, 3}, ForceMode::VelocityChange);
    Steps(engine, 10);
    const Vector3 p = rb->position();
    const Vector3 w = rb->angularVelocity();
    const float startPos[3] = {1, 2, 3};
    for (int axis = 0; axis < 3; ++axis) {
      // The shift relies on the X, Y and Z flags being neighbouring bits in this order. Frozen
      // axes are compared exactly, since even rounding drift would add up over a long game.
      if (c.bits & (FreezePositionX << axis)) {
        EXPECT_EQ(p[axis], startPos[axis]) << "position axis " << axis;
        EXPECT_EQ(rb->velocity()[axis], 0) << "velocity axis " << axis;
      } else {
        EXPECT_NE(p[axis], startPos[axis]) << "position axis " << axis;
      }
      if (c.bits & (FreezeRotationX << axis)) {
        EXPECT_EQ(w[axis], 0) << "spin axis " << axis;
      } else {
        EXPECT_NE(w[axis], 0) << "spin axis " << axis;
      }
    }
    // Comparing with the whole mask picks only the cases that freeze all three rotation axes; a
    // plain non-zero test would also let in RotationX alone, whose ball does turn.
    if ((c.bits & FreezeRotation) == FreezeRotation) {
      EXPECT_LT(Quaternion::Angle(rb->rotation(), start), 0.01f);
      // and it does not creep from step to step
      const Quaternion before = rb->rotation();
      Steps(engine, 10);
      const Quaternion after = rb->rotation();
      // Comparing the bytes catches a change in the last bit, such as one from normalising the
      // quaternion again on each step, which an angle tolerance would hide.
      EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    }
    Destroy(&rb->gameObject());
    engine.RunFrame(0);
  }
}

TEST_F(Bodies, ExplosionPushesAwayWithLinearFalloff) {
  struct Case {
    Vector3 at;
    float upwards;
    Vector3 expected;  // velocity after an impulse explosion of 100 at the origin, radius 10, 1 kg
  };
  // Falloff uses the distance to the real blast centre, 100 * (1 - 3 / 10) = 70, while the
  // direction is taken from a point 3 m lower, (0, -3, 0). From there the ball lies at 45 degrees,
  // so 70 splits into about 49.5 on x and on y.
  const float diagonal = 70 / std::sqrt(2.0f);
  const Case cases[] = {
      {{3, 0, 0}, 0, {70, 0, 0}},
      {{0, 0, -6}, 0, {0, 0, -40}},
      {{12, 0, 0}, 0, {0, 0, 0}},               // out of reach
      {{3, 0, 0}, 3, {diagonal, diagonal, 0}},  // lifted: aimed from below the blast
  };
  for (const Case& c : cases) {
    Rigidbody* rb = Ball(c.at);
    rb->AddExplosionForce(100, {0, 0, 0}, 10, c.upwards, ForceMode::Impulse);
    Steps(engine, 1);
    ExpectNear(rb->velocity(), c.expected, 1e-3f);
    Destroy(&rb->gameObject());
    engine.RunFrame(0);
  }
}

TEST_F(Bodies, GameCodeMovingATransformTeleportsItsBody) {
  Rigidbody* rb = Ball({0, 0, 0});
  rb->SetVelocity({1, 0, 0});
  Steps(engine, 5);
  rb->transform().SetPosition({50, 0, 0});
  Steps(engine, 1);
  // One step at the kept speed of 1 m/s adds 0.02 to the new position. The jump itself must not be
  // turned into velocity.
  EXPECT_NEAR(rb->position().x, 50.02f, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-6f);
  // MovePosition on a kinematic body carries it there within one step, with the matching speed.
  rb->SetKinematic(true);
  Steps(engine, 1);
  // The target is 1 m from 50.02, and 1 m in 0.02 s is 50 m/s. This also needs the kinematic body
  // to have stood still in the step before, as a drift of 0.02 m would give 49.
  rb->MovePosition({51.02f, 0, 0});
  Steps(engine, 1);
  EXPECT_NEAR(rb->position().x, 51.02f, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 50, 0.05f);
}

TEST_F(Bodies, SleepingBodiesStayPutUntilWoken) {
  Rigidbody* rb = Ball({0, 10, 0}, 1, true);
  rb->Sleep();
  // An awake ball would fall about 0.8 m in these 20 steps, so an unchanged height shows that
  // gravity skips sleeping bodies.
  Steps(engine, 20);
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_FLOAT_EQ(rb->position().y, 10);
  rb->AddForce({0, 1, 0});  // any push wakes it
  Steps(engine, 20);
  EXPECT_FALSE(rb->IsSleeping());
  EXPECT_LT(rb->position().y, 9.9f);
}

// The same scene stepped in two fresh engines ends in the same poses, bit for bit.
unsigned long long RunPile() {
  // The engine is local and gone on return, so a second call starts from nothing and inherits no
  // state from the first.
  Engine engine;
  engine.scenes().LoadNowFromText(R"({"objects": [
      {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
      {"name": "A", "position": [0, 1, 0], "rotation": [10, 20, 30],
       "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 2}]},
      {"name": "B", "position": [0.3, 2.6, 0.2], "rotation": [5, 0, 40],
       "components": [{"type": "BoxCollider", "size": [1, 0.5, 2]}, {"type": "Rigidbody", "drag": 0.3}]},
      {"name": "C", "position": [-0.4, 4, 0.1],
       "components": [{"type": "SphereCollider", "radius": 0.4}, {"type": "Rigidbody", "angularDrag": 0.5}]},
      {"name": "D", "position": [0.1, 6, -0.3], "rotation": [45, 45, 0],
       "components": [{"type": "CapsuleCollider", "direction": 2}, {"type": "Rigidbody", "mass": 0.5}]}]})",
                                  "pile.json");
  GameObject::Find("C")->GetComponent<Rigidbody>()->SetVelocity({1, 0, 0.5f});
  Steps(engine, 150);
  unsigned long long hash = 1469598103934665603ull;
  for (const char* name : {"A", "B", "C", "D"}) {
    Transform& t = GameObject::Find(name)->transform();
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    // The floats are packed into one array so that the hash covers exactly their bytes, in a fixed
    // order. The multiplication may wrap around, which is well defined for unsigned types.
    const float values[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
    unsigned char bytes[sizeof values];
    std::memcpy(bytes, values, sizeof values);
    for (unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
  }
  // The pile really settled onto the ground rather than floating where it started.
  EXPECT_LT(GameObject::Find("D")->transform().position().y, 4.0f);
  EXPECT_GT(GameObject::Find("A")->transform().position().y, 0.0f);
  return hash;
}

TEST(Determinism, APileSettlesIdenticallyInTwoFreshEngines) {
  const unsigned long long first = RunPile();
  const unsigned long long second = RunPile();
  // The runs are compared with each other and not with a stored hash, so tuning the physics does
  // not break the test; only a difference between two equal runs does.
  EXPECT_EQ(first, second);
}

TEST(SceneFields, RigidbodyAndColliderFieldsLoadFromAScene) {
  Engine engine;
  LogCapture log;
  ASSERT_TRUE(engine.scenes().LoadNowFromText(R"({"objects": [
      {"name": "Crate", "components": [
        {"type": "Rigidbody", "mass": 4, "drag": 0.5, "angularDrag": 1, "useGravity": false, "isKinematic": true,
         "constraints": 126, "centerOfMass": [0, -0.5, 0]},
        {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2, 3, 4]},
        {"type": "CapsuleCollider", "radius": 0.2, "height": 3, "direction": 0}]}]})",
                                              "fields.json"));
  // The capture starts before the load, so a field name or value that the loader complains about
  // fails here.
  EXPECT_EQ(log.Text(), "");
  GameObject* crate = GameObject::Find("Crate");
  auto* rb = crate->GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(rb->mass, 4);
  EXPECT_FLOAT_EQ(rb->angularDrag, 1);
  EXPECT_TRUE(rb->isKinematic);
  // 126 is 2 + 4 + 8 + 16 + 32 + 64, one bit for each of the six frozen axes.
  EXPECT_EQ(rb->GetConstraints(), FreezeAll);
  EXPECT_FLOAT_EQ(rb->centerOfMass.y, -0.5f);
  auto* box = crate->GetComponent<BoxCollider>();
  EXPECT_TRUE(box->isTrigger);
  EXPECT_FLOAT_EQ(box->size.z, 4);
  EXPECT_FLOAT_EQ(box->center.y, 1);
  EXPECT_EQ(box->attachedRigidbody(), rb);
}

}  // namespace
