/*
 * Checks four independent scene props: a craft that shatters on the ground, an object that
 * switches itself off on a timer, a rope that builds its own joints, and a tap-fired laser wearing
 * down a target until it explodes. Each test loads its own scene, triggers the prop by a direct
 * contact, by passing time or by fed mouse input, and then reads the objects left behind. Spawned
 * copies are told from their inactive templates by the active state.
 */
#include <gtest/gtest.h>

#include "missions/Attack.h"
#include "missions/DestroyCraft.h"
#include "missions/Health.h"
#include "missions/Rope.h"
#include "platform/input/Input.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "tests/play/PlayTestScene.h"

namespace missions {
namespace {

using platform::GameObject;
using play::test::json;

class MissionPropsTest : public play::test::PlayTestScene {
 protected:
  // Counts by name whether or not the object is active, so pieces that had been made and then
  // hidden would show up too.
  int Named(const char* name) {
    return static_cast<int>(engine.activeScene().FindAll([name](GameObject& g) { return g.name() == name; }).size());
  }
  // Delivers one contact straight to the prop, so that the order of fence and ground is fixed and
  // nothing has to fall.
  void Collide(const std::string& who, const std::string& with) {
    platform::Collision c;
    c.gameObject = &Object(with);
    Object(who).GetComponent<DestroyCraft>()->OnCollisionEnter(c);
  }
};

TEST_F(MissionPropsTest, CraftShattersOnceAndOnlyOnGroundTaggedExactlyEnvironment) {
  Load({{{"name", "Prop"}, {"position", {0, 10, 0}},
         {"components", {{{"type", "Rigidbody"}, {"useGravity", false}}, {{"type", "BoxCollider"}}, {{"type", "DestroyCraft"}}}}},
        {{"name", "Fence"}, {"tag", "environmentFence"}, {"components", {{{"type", "BoxCollider"}}}}},
        {{"name", "Ground"}, {"tag", "environment"}, {"components", {{{"type", "BoxCollider"}}}}}});
  // The fence's tag begins with "environment", so a prefix or substring match would wrongly break
  // the prop here.
  Collide("Prop", "Fence");
  EXPECT_TRUE(Active("Prop"));
  EXPECT_EQ(Named("Piece"), 0);
  Collide("Prop", "Ground");
  // A second contact in the same frame must not shatter it again, which would leave 250 pieces
  // instead of 125.
  Collide("Prop", "Ground");
  EXPECT_FALSE(Active("Prop"));
  // 125 is 5 x 5 x 5, which over a 1 m block puts the pieces 0.2 m apart.
  ASSERT_EQ(Named("Piece"), 125);
  // The cubes fill the 1 m block around the prop and are thrown apart.
  const GameObject* corner = engine.activeScene().FindFirst([](GameObject& g) { return g.name() == "Piece"; });
  // Read before any frame has run, so the piece is still where it was made: the prop's (0, 10, 0)
  // less half a metre on each axis.
  EXPECT_EQ(corner->transform().position(), (platform::Vector3{-0.5f, 9.5f, -0.5f}));
  EXPECT_FLOAT_EQ(corner->GetComponent<platform::Rigidbody>()->mass, 0.2f);
  Run(0.2f);
  EXPECT_GT((corner->transform().position() - platform::Vector3{-0.5f, 9.5f, -0.5f}).magnitude(), 0.05f);
}

TEST_F(MissionPropsTest, ObjectSwitchesItselfOffAfterOneSecondAndEveryTwoSecondsAfter) {
  Load({{{"name", "Blinker"}, {"components", {{{"type", "DisableThisObject"}}}}}});
  Run(0.9f);
  EXPECT_TRUE(Active("Blinker"));
  Run(0.2f);
  EXPECT_FALSE(Active("Blinker"));
  // The timer keeps its own rhythm while the object is off. Switched on again at 1.1 s, the object
  // is still on at 2.9 s and goes off by 3.1 s, two seconds after the first time.
  Object("Blinker").SetActive(true);
  Run(1.8f);
  EXPECT_TRUE(Active("Blinker"));
  Run(0.2f);
  EXPECT_FALSE(Active("Blinker"));
}

TEST_F(MissionPropsTest, RopeHangsItsLinksFromAKinematicAnchorInOrder) {
  Load({{{"name", "Rope"}, {"position", {0, 20, 0}}, {"components", {{{"type", "Rope"}}}},
         {"children", {{{"name", "L1"}, {"position", {0, -1, 0}}, {"components", {{{"type", "SphereCollider"}, {"radius", 0.3}}}}},
                       {{"name", "L2"}, {"position", {0, -2, 0}}, {"components", {{{"type", "SphereCollider"}, {"radius", 0.3}}}}}}}},
        {{"name", "Bare"}, {"components", {{{"type", "Rope"}}}}}});
  // The scene gives the rope and its links no bodies or joints, so whatever is found here was
  // added by the rope.
  auto* anchor = Object("Rope").GetComponent<platform::Rigidbody>();
  ASSERT_NE(anchor, nullptr);
  EXPECT_TRUE(anchor->isKinematic);
  auto* first = Object("Rope/L1").GetComponent<platform::HingeJoint>();
  auto* second = Object("Rope/L2").GetComponent<platform::HingeJoint>();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->connectedBody.get(), anchor);
  // Each link hangs from the one before it in child order; joining both to the anchor would make
  // two pendulums instead of a chain.
  EXPECT_EQ(second->connectedBody.get(), Object("Rope/L1").GetComponent<platform::Rigidbody>());
  EXPECT_TRUE(first->useSpring && first->enableCollision);
  Run(2.0f);
  EXPECT_NEAR(Object("Rope").transform().position().y, 20, 1e-4f);  // the anchor holds
  EXPECT_LT(Object("Rope/L2").transform().position().y, 20);        // the chain hangs below it
  // The lower link starts at 20 - 2 = 18. A link that had come loose would have dropped far below
  // 15 in two seconds of ordinary gravity.
  EXPECT_GT(Object("Rope/L2").transform().position().y, 15);
  // Without links it only gains its anchor.
  EXPECT_TRUE(Object("Bare").GetComponent<platform::Rigidbody>()->isKinematic);
}

TEST_F(MissionPropsTest, LaserOnEveryTapTakesHealthUntilTheTargetBlowsUpAndPushesItsNeighbours) {
  Load({{{"name", "Gun"},
         {"components", {{{"type", "LineRenderer"}, {"positions", {{0, 0, 0}, {0, 0, 0}}}}, {{"type", "Attack"}, {"laserStartPoint", "Gun"}}}}},
        {{"name", "Barrel"}, {"position", {0, 0, 30}},
         {"components", {{{"type", "BoxCollider"}, {"size", {4, 4, 4}}}, {{"type", "Health"}, {"maxHealth", 20000}},
                         {{"type", "Explosion"}, {"explosionEffect", "Flash"}}}}},
        {{"name", "Crate"}, {"position", {6, 0, 30}},
         {"components", {{{"type", "Rigidbody"}, {"useGravity", false}}, {{"type", "BoxCollider"}}}}},
        {{"name", "Flash"}, {"active", false}, {"tag", "flash"}}});
  // This reference stays usable through the last tap because the destroyed barrel is switched off,
  // not removed from the scene.
  auto& health = *Object("Barrel").GetComponent<Health>();
  auto& line = *Object("Gun").GetComponent<platform::LineRenderer>();
  int taps = 0;
  // The limit of 40 ends the loop if the damage stops working, so the test fails instead of
  // hanging. Damage varies: two hits of 10000 are enough, while hits of 1999 take eleven.
  while (Object("Barrel").activeSelf() && taps < 40) {
    const float before = health.currentHealth;
    platform::Input::FeedMouseButton(0, true);
    Frame();
    EXPECT_TRUE(line.enabled());
    // The barrel's centre is at 30 and its box is 4 deep, so the beam must end at 30 - 2 = 28.
    EXPECT_EQ(line.positions[1].z, 28);  // the near face of the barrel
    // The button has to be seen released for a frame before the next press counts as a new tap;
    // the same frame takes the beam away.
    platform::Input::FeedMouseButton(0, false);
    Frame();
    EXPECT_FALSE(line.enabled());
    const float taken = before - health.currentHealth;
    // This holds for the last tap too, so health must be allowed to drop below zero; stopping at 0
    // could make the final difference smaller than 100.
    EXPECT_TRUE(taken == 10000 || (taken >= 100 && taken <= 1999)) << taken;
    ++taps;
  }
  EXPECT_FALSE(Active("Barrel"));
  EXPECT_EQ(static_cast<int>(engine.activeScene().FindAll([](GameObject& g) { return g.CompareTag("flash") && g.activeSelf(); }).size()), 1);
  Run(0.2f);
  EXPECT_GT(Object("Crate").transform().position().x, 6.05f);  // thrown away from the blast
  Run(2.0f);
  // Inactive objects are counted this time, so a total of one means that the flash copy has been
  // destroyed and the template remains.
  EXPECT_EQ(static_cast<int>(engine.activeScene().FindAll([](GameObject& g) { return g.CompareTag("flash"); }).size()), 1);
  // Nothing in line: the beam runs its full length.
  platform::Input::FeedMouseButton(0, true);
  // The barrel is switched off by now and the crate was thrown sideways, which leaves the line
  // clear.
  Frame();
  EXPECT_EQ(line.positions[1].z, Attack::kRange);
  platform::Input::FeedMouseButton(0, false);
}

}  // namespace
}  // namespace missions
