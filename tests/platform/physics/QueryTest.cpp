/*
 * Asks the physics world with rays, swept spheres and overlap spheres, and checks which collider
 * answers, at what distance and with what normal. Most tests share a fixture that loads a row of
 * walls along +z into an engine of their own; the shape test builds its own scene. Queries already
 * answer right after loading, while tests that move or scale an object run one step before they
 * ask again. Expected distances follow from the positions and sizes in the scene text, where a box
 * without a size is a unit cube.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;
using physicstest::Make;
using physicstest::Steps;

namespace {

// Walls across the +z axis, a trigger in front of them, and a two-part body off to the side.
constexpr const char* kRange = R"({"objects": [
  {"name": "Gate", "position": [0, 0, 2], "components": [{"type": "BoxCollider", "isTrigger": true}]},
  {"name": "Near", "layer": 3, "position": [0, 0, 5], "components": [{"type": "BoxCollider"}]},
  {"name": "Middle", "position": [0, 0, 10], "components": [{"type": "BoxCollider"}]},
  {"name": "Far", "position": [0, 0, 15], "components": [{"type": "BoxCollider", "size": [1, 1, 2]}]},
  {"name": "Edge", "position": [1, 0, 20], "components": [{"type": "BoxCollider"}]},
  {"name": "Back", "position": [0, 0, 5000], "components": [{"type": "BoxCollider", "size": [10, 10, 1]}]},
  {"name": "Plane", "position": [30, 0, 0], "components": [{"type": "Rigidbody", "isKinematic": true}], "children": [
    {"name": "Nose", "position": [0, 0, 2], "components": [{"type": "SphereCollider"}]},
    {"name": "Tail", "position": [0, 0, -2], "components": [{"type": "BoxCollider"}]}]}]})";

class Queries : public ::testing::Test {
 protected:
  void SetUp() override {
    // The switch is static and outlives the engine, so it is set here and put back in TearDown;
    // otherwise a test that turns it off would change the results of later ones.
    Physics::queriesHitTriggers = true;
    ASSERT_TRUE(engine.scenes().LoadNowFromText(kRange, "range.json"));
  }
  void TearDown() override { Physics::queriesHitTriggers = true; }
  // gtest makes a new fixture object for each test, so objects moved by one test are back in place
  // for the next.
  Engine engine;
};

TEST_F(Queries, RaycastReportsTheClosestHitBeforeAnyStep) {
  RaycastHit hit;
  // Gate is nearer, with its face at z 1.5, but it is a trigger; Ignore lets the ray go on to
  // Near.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider, GameObject::Find("Near")->GetComponent<BoxCollider>());
  EXPECT_EQ(hit.transform, &GameObject::Find("Near")->transform());
  EXPECT_EQ(hit.rigidbody, nullptr);
  // Near is centred at z 5 with half a unit on each side, so the ray meets it at 4.5, and the
  // normal points back along the ray.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
  // Too short a ray, or one pointing away, misses.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 1.5f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
  // A zero direction cannot be normalised; the query reports a miss.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
}

TEST_F(Queries, UnlimitedRayReachesFarAndStaysPrecise) {
  RaycastHit hit;
  // The ray at y 3 lies inside Back, which spans y -5..5, and starts beyond the other walls.
  // Back's face is at 5000 - 0.5 = 4999.5, which is 4899.5 from z 100. Floats near 5000 are about
  // 0.0005 apart, so the tolerance of 0.01 leaves room for only some twenty such steps.
  ASSERT_TRUE(Physics::Raycast({0, 3, 100}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Back");
  EXPECT_NEAR(hit.distance, 4899.5f, 0.01f);
  EXPECT_NEAR(hit.point.z, 4999.5f, 0.01f);
}

TEST_F(Queries, LayerMaskAndTriggerChoiceFilterHits) {
  struct Case {
    const char* name;
    int mask;
    QueryTriggerInteraction triggers;
    bool global;
    const char* expected;
  };
  // Gate is the first thing on the ray, so its name means triggers were seen, and Near means they
  // were passed over. UseGlobal follows the static switch, while Ignore and Collide overrule it.
  // The mask has one bit per layer: ~(1 << 3) clears only the bit of Near's layer, so the ray goes
  // on to Middle.
  const Case cases[] = {
      {"TriggersByDefault", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, "Gate"},
      {"GlobalSwitchOff", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, false, "Near"},
      {"IgnoreTriggers", Physics::AllLayers, QueryTriggerInteraction::Ignore, true, "Near"},
      {"CollideOverridesGlobal", Physics::AllLayers, QueryTriggerInteraction::Collide, false, "Gate"},
      {"MaskSkipsLayer3", ~(1 << 3), QueryTriggerInteraction::Ignore, true, "Middle"},
      {"OnlyLayer3", 1 << 3, QueryTriggerInteraction::Collide, true, "Near"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for each case, so that the value of the case before does not carry over.
    Physics::queriesHitTriggers = c.global;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, c.mask, c.triggers));
    EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
  }
}

TEST_F(Queries, RaycastAllListsEveryColliderNearestFirst) {
  std::vector<std::string> names;
  std::vector<float> distances;
  // The ray ends at z 16.5, just past Far, which spans 14..16. Without that limit Back would be a
  // fifth hit.
  for (const RaycastHit& h : Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 16.5f)) {
    names.push_back(h.collider->gameObject().name());
    distances.push_back(h.distance);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Gate", "Near", "Middle", "Far"}));
  // This has to stop the test on failure, because distances[3] is read next.
  ASSERT_EQ(distances.size(), 4u);
  EXPECT_NEAR(distances[3], 14, 1e-3f);
}

TEST_F(Queries, HitsOnABodysPartsNameThePartAndTheBody) {
  Rigidbody* plane = GameObject::Find("Plane")->GetComponent<Rigidbody>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({30, 0, -10}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Tail");
  EXPECT_EQ(hit.rigidbody, plane);
  // For a part of a body, transform is the body's and not the part's own; for Near, which has no
  // body, it was that of the collider's object.
  EXPECT_EQ(hit.transform, &plane->transform());
  ASSERT_TRUE(Physics::Raycast({30, 0, 10}, {0, 0, -1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Nose");
  // Nose is a ball of radius 0.5 at z 2, so from z 10 its surface is 10 - 2.5 = 7.5 away.
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  // When the body moves, its parts go with it.
  plane->transform().SetPosition({30, 50, 0});
  Steps(engine, 1);
  EXPECT_FALSE(Physics::Raycast({30, 0, 10}, {0, 0, -1}, 20));
  ASSERT_TRUE(Physics::Raycast({30, 50, 10}, {0, 0, -1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Nose");
}

TEST_F(Queries, SphereCastCatchesWhatTheThinRayPassesBy) {
  RaycastHit hit;
  // Edge spans x 0.5..1.5 at z 19.5..20.5: a ray along x = 0 passes it.
  EXPECT_FALSE(Physics::Raycast({0, 0, 16.5f}, {0, 0, 1}, 10));
  // With radius 1 the sphere reaches back to z 15.5 and so starts out overlapping Far, which ends
  // at 16; the sweep still has to report Edge, which lies ahead.
  ASSERT_TRUE(Physics::SphereCast({0, 0, 16.5f}, 1, {0, 0, 1}, hit, 10));
  EXPECT_EQ(hit.collider->gameObject().name(), "Edge");
  // The sphere meets the edge at x 0.5 when its centre is sqrt(0.75) short of the face (box edges
  // are rounded by a few centimetres of collision margin).
  EXPECT_NEAR(hit.distance, 3 - std::sqrt(0.75f), 0.025f);
  EXPECT_NEAR(hit.point.x, 0.5f, 0.025f);
  EXPECT_NEAR(hit.point.z, 19.5f, 0.025f);
  // A radius of 0.4 sweeps only x -0.4..0.4 and misses the side of Edge at 0.5.
  EXPECT_FALSE(Physics::SphereCast({0, 0, 16.5f}, 0.4f, {0, 0, 1}, hit, 10));
}

TEST(RayShapes, RaysMeetBoxesSpheresAndCapsulesOnTheirSurface) {
  Engine engine;
  // A runway-sized slab, a tilted crate, a ball, and a capsule lying along x (ends at x 42 +- 1).
  ASSERT_TRUE(engine.scenes().LoadNowFromText(R"({"objects": [
    {"name": "Runway", "position": [130, 79.85, -50], "components": [{"type": "BoxCollider", "size": [60, 0.3, 700]}]},
    {"name": "Crate", "position": [0, 0, -50], "rotation": [20, 30, 0],
     "components": [{"type": "BoxCollider", "size": [2, 1, 4]}]},
    {"name": "Ball", "position": [20, 0, -50], "components": [{"type": "SphereCollider", "radius": 2}]},
    {"name": "Pill", "position": [40, 0, -50], "rotation": [0, 90, 0],
     "components": [{"type": "CapsuleCollider", "radius": 1, "height": 6, "direction": 2}]}]})",
                                              "shapes.json"));
  RaycastHit hit;
  // Anywhere on the slab, from any height, the ray stops on its top face.
  for (int i = 0; i < 40; ++i) {
    // The starts stay over the slab: x runs within 101..158 of 100..160, z from -395 to 287.5 of
    // -400..300, and the height from 80.3 to 80.9 above a top face at 79.85 + 0.15 = 80. The
    // remainders mix the columns and heights, so neighbouring rays differ in all three.
    const Vector3 from{101.0f + (i * 7) % 58, 80.3f + 0.05f * (i % 13), -395.0f + 17.5f * i};
    SCOPED_TRACE(testing::Message() << "from " << from.x << " " << from.y << " " << from.z);
    ASSERT_TRUE(Physics::Raycast(from, Vector3::down(), hit, 2));
    EXPECT_NEAR(hit.point.y, 80, 1e-4f);
    EXPECT_NEAR(hit.distance, from.y - 80, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
  }
  EXPECT_FALSE(Physics::Raycast({130, 79.9f, -50}, Vector3::down(), 2));  // from inside: no hit

  // These are the angles given to Crate in the scene text, so starts and directions can be written
  // in the crate's own axes. The two must be changed together.
  const Quaternion tilt = Quaternion::Euler(20, 30, 0);
  const Vector3 crate{0, 0, -50};
  struct Case {
    const char* name;
    Vector3 from, direction;
    const char* collider;
    float distance;
    Vector3 normal;
  };
  // Crate's half sizes are 1, 0.5 and 2, giving 5 - 1 = 4 and 3 - 0.5 = 2.5. The ball is met 1 off
  // its axis, at height sqrt(4 - 1) = 1.732. At x 42.6 the ray is 0.6 into the capsule's rounded
  // end, so the height is sqrt(1 - 0.36) = 0.8 and the distance 9.2; the tip is at x 43, 7 away
  // from 50.
  const Case cases[] = {
      {"crate's end face", crate + tilt * Vector3{5, 0.2f, 0.5f}, tilt * Vector3{-1, 0, 0}, "Crate", 4,
       tilt * Vector3{1, 0, 0}},
      {"crate's underside", crate + tilt * Vector3{0.3f, -3, 1}, tilt * Vector3{0, 1, 0}, "Crate", 2.5f,
       tilt * Vector3{0, -1, 0}},
      {"ball off its axis", {21, 10, -50}, Vector3::down(), "Ball", 10 - std::sqrt(3.0f), Vector3{1, std::sqrt(3.0f), 0} / 2},
      {"capsule's side", {41, 10, -50}, Vector3::down(), "Pill", 9, Vector3::up()},
      {"capsule's rounded end", {42.6f, 10, -50}, Vector3::down(), "Pill", 9.2f, Vector3{0.6f, 0.8f, 0}},
      {"capsule's tip", {50, 0, -50}, Vector3::left(), "Pill", 7, Vector3::right()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Physics::Raycast(c.from, c.direction, hit, 20));
    EXPECT_EQ(hit.collider->gameObject().name(), c.collider);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    const Vector3 point = c.from + c.direction.normalized() * c.distance;
    EXPECT_NEAR(Vector3::Distance(hit.point, point), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(hit.normal, c.normal), 0, 1e-4f);
    // The ray passes in and out of the shape, yet the list holds one hit per collider, at the
    // entry point, in agreement with the single query.
    const std::vector<RaycastHit> all = Physics::RaycastAll(c.from, c.direction, 20);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_NEAR(all[0].distance, c.distance, 1e-4f);
  }
}

TEST_F(Queries, OverlapSphereFindsWhatItTouches) {
  auto names = [](const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (Collider* c : colliders) out.push_back(c->gameObject().name());
    return out;
  };
  // Near's face is 0.5 from the centre, Middle's 4.5.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 5.5f}, 1)), (std::vector<std::string>{"Near"}));
  // From z 3: the gate (ends at 2.5) is inside, Near's face (4.5) just inside radius 1.6, not 1.2.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3}, 1.2f)), (std::vector<std::string>{"Gate"}));
  // The comparison covers order as well as content, so Gate has to come before Near.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3}, 1.6f)), (std::vector<std::string>{"Gate", "Near"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3}, 1.6f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"Near"}));
  // Near falls to the mask and Gate to Ignore, so nothing is left.
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, 1.6f, ~(1 << 3), QueryTriggerInteraction::Ignore).empty());
  // This sphere lies wholly inside Nose, whose radius is 0.5, so it counts without touching the
  // surface. The answer names the part, not the body above it.
  EXPECT_EQ(names(Physics::OverlapSphere({30, 0, 2}, 0.2f)), (std::vector<std::string>{"Nose"}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 30, 0}, 1).empty());
}

TEST_F(Queries, CollidersFollowTheirTransformsAndTheirEnabledState) {
  GameObject* middle = GameObject::Find("Middle");
  middle->transform().SetPosition({0, 0, 7});
  Steps(engine, 1);
  RaycastHit hit;
  // The ray starts at z 6, behind Near, which ends at 5.5, and meets Middle's moved face at 6.5.
  ASSERT_TRUE(Physics::Raycast({0, 0, 6}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Middle");
  EXPECT_NEAR(hit.distance, 0.5f, 1e-3f);
  // Scaled colliders are scaled shapes.
  middle->transform().SetLocalScale({1, 1, 3});
  Steps(engine, 1);
  ASSERT_TRUE(Physics::Raycast({0, 0, 20}, {0, 0, -1}, hit, 11, ~(1 << 3), QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject().name(), "Far");
  ASSERT_TRUE(Physics::Raycast({0, 0, 12}, {0, 0, -1}, hit));
  // Scaled by 3, Middle reaches 1.5 to each side of z 7, so its far face is at 8.5. The ray from z
  // 20 met Far first, and this one starts between the two.
  EXPECT_NEAR(hit.point.z, 8.5f, 1e-3f);
  // Disabled, it is gone at once; enabled again, it is back for the next query.
  middle->GetComponent<BoxCollider>()->SetEnabled(false);
  // No step is run after the change. With Middle out of the way the same ray goes on to Near's
  // back face at 5.5.
  ASSERT_TRUE(Physics::Raycast({0, 0, 12}, {0, 0, -1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Near");
  middle->GetComponent<BoxCollider>()->SetEnabled(true);
  ASSERT_TRUE(Physics::Raycast({0, 0, 12}, {0, 0, -1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Middle");
  // A collider added under a body becomes one of its parts.
  GameObject* wing = Make(engine, "Wing", {33, 0, 0}, &GameObject::Find("Plane")->transform());
  wing->AddComponent<BoxCollider>();
  ASSERT_TRUE(Physics::Raycast({40, 0, 0}, {-1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Wing");
  // Wing has no rigid body of its own; the hit names the one on its parent.
  EXPECT_EQ(hit.rigidbody, GameObject::Find("Plane")->GetComponent<Rigidbody>());
}

}  // namespace
