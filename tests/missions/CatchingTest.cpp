/*
 * Drives balloon catching, items lost on the ground and the parachute landing through small JSON
 * scenes, then reads back static counters, stored values and the objects left in the scene. Each
 * test stores the level number before loading, because the components' starting counts and
 * lifetimes depend on it. Static state such as the throttle flag and the time left is written
 * after loading, and simulated time is then advanced to just before and just after an expected
 * event. Contacts are made by calling trigger and collision handlers directly, so their order and
 * number are exact.
 */
#include <gtest/gtest.h>

#include "missions/CatchBalloons.h"
#include "missions/DestroySelf.h"
#include "missions/ParaGliderOrDestroy.h"
#include "missions/parachutecontroller.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "tests/play/PlayTestScene.h"

namespace missions {
namespace {

using play::AllCraftCollisionControls;
using play::test::json;
using play::test::With;

class CatchingTest : public play::test::PlayTestScene {
 protected:
  // The activeSelf check matters because the inactive balloon template carries the same tag as its
  // spawned copies and would otherwise be counted too.
  int Count(const char* tag) {
    return static_cast<int>(
        engine.activeScene().FindAll([tag](platform::GameObject& g) { return g.CompareTag(tag) && g.activeSelf(); }).size());
  }
  std::vector<platform::GameObject*> All(const char* tag) {
    return engine.activeScene().FindAll([tag](platform::GameObject& g) { return g.CompareTag(tag) && g.activeSelf(); });
  }
  // The balloon template: a parent with two trigger children tagged "stunt", inactive.
  static json BalloonTemplate() {
    // Both children get a collider and a DestroySelf of their own, so one balloon can deliver two
    // separate contacts. The test of ten catches relies on this.
    json trigger = {{{"type", "BoxCollider"}, {"isTrigger", true}}, {{"type", "DestroySelf"}}};
    return {{"name", "Balloon"},
            {"tag", "balloon"},
            {"active", false},
            {"children",
             {{{"name", "Canopy"}, {"tag", "stunt"}, {"components", trigger}},
              {{"name", "Basket"}, {"tag", "stunt"}, {"position", {0, -5, 0}}, {"components", trigger}}}}};
  }
  // The level must be in the store before Load, since the count of items to catch is already
  // expected to match it right after loading.
  void BalloonLevel(int level) {
    store().SetInt("LevelNoOpen", level);
    json craft = play::test::Craft();
    // A quarter turn about y makes forward +x instead of +z. A spawn point computed in world axes
    // rather than in the craft's frame would then land in the wrong coordinate and be noticed.
    craft["rotation"] = {0, 90, 0};  // heading +x
    craft["components"].push_back({{"type", "CatchBalloons"}, {"balloonOrPerachute", "Balloon"}});
    Load(With(play::test::World(), {craft, BalloonTemplate()}));
  }
  CatchBalloons& catcher() { return *Object("Player").GetComponent<CatchBalloons>(); }
  // Hands the part's collider to every component of the player in component order, so the catch
  // counter and the craft's other contact rules both see it. The part must have a collider, as the
  // pointer is dereferenced unchecked.
  void Catch(platform::GameObject& part) {
    for (auto& c : Object("Player").components()) c->OnTriggerEnter(*part.GetComponent<platform::Collider>());
  }
};

TEST_F(CatchingTest, ABalloonEveryFifteenSecondsFarAheadWhileTheThrottleIsOpen) {
  BalloonLevel(35);
  EXPECT_EQ(CatchBalloons::_stuntCounter, 8);
  flight::InputAxisScrollbar::infoAboutTrottleValueForallLevel = true;
  // Stopping at 19.9 s and again at 20.1 s brackets the first spawn at 20 s. Later spawns follow
  // at 35, 50 and 65 s.
  Run(19.9f, 0.1f);
  EXPECT_EQ(Count("balloon"), 0);
  Run(0.2f, 0.1f);
  ASSERT_EQ(Count("balloon"), 1);
  const platform::Vector3 at = All("balloon")[0]->transform().position();
  EXPECT_NEAR(at.x, 1020, 0.1f);  // ahead of the craft, in its own frame
  EXPECT_NEAR(at.y, 100, 0.1f);
  EXPECT_NEAR(at.z, 0, 0.1f);
  // The clock is now at 30.1 s. The balloon from 20 s is about 10 s old, within its 12 s life, so
  // it is the one still counted.
  Run(10.0f, 0.1f);  // the balloon is gone after its 12 s, no new one yet
  EXPECT_EQ(Count("balloon"), 1);
  Run(5.0f, 0.1f);
  EXPECT_EQ(Count("balloon"), 1);  // the first has gone, the second is there at 35 s
  // With the throttle closed or after a crash the schedule runs on but nothing appears.
  flight::InputAxisScrollbar::infoAboutTrottleValueForallLevel = false;
  // This runs from 35.1 s to 50.1 s. The second balloon expires at about 47 s and the spawn due at
  // 50 s is skipped, so the count drops to zero.
  Run(15.0f, 0.1f);
  EXPECT_EQ(Count("balloon"), 0);
  flight::InputAxisScrollbar::infoAboutTrottleValueForallLevel = true;
  AllCraftCollisionControls::infoCrashOfCraft = true;
  // The spawn due at 65 s falls in this run. The throttle is open again, so only the crash flag
  // can be holding it back.
  Run(15.0f, 0.1f);
  EXPECT_EQ(Count("balloon"), 0);
}

TEST_F(CatchingTest, TenCatchesFinishLevel36AndRecordTheCategory) {
  store().SetInt("chapUnlockcounter", 5);
  BalloonLevel(36);
  TimeCountDown::_countDownTimeLeft = 70;
  flight::InputAxisScrollbar::infoAboutTrottleValueForallLevel = true;
  // Stopping just past 20 s and then moving on in 15 s steps puts each check right after a spawn,
  // when the previous balloon is already gone and exactly one is active.
  Run(20.05f, 0.1f);
  for (int caught = 1; caught <= 10; ++caught) {
    auto balloons = All("balloon");
    // An ASSERT, not an EXPECT, because the next line indexes the first balloon and must not run
    // on an empty list.
    ASSERT_EQ(balloons.size(), 1u) << caught;
    platform::GameObject& canopy = balloons[0]->transform().children()[0]->gameObject();
    Catch(canopy);
    // The second collider of the same parachute within the second counts nothing.
    Catch(balloons[0]->transform().children()[1]->gameObject());
    // Two contacts were delivered but only one may count: after the first balloon the counter is
    // 9, not 8.
    EXPECT_EQ(CatchBalloons::_stuntCounter, 10 - caught);
    // Comparing with caught == 10 also proves that none of the first nine catches finishes the
    // level early.
    EXPECT_EQ(AllCraftCollisionControls::levelFinished, caught == 10);
    // Leaves before time moves on, because the next spawn would show the mini-map again and spoil
    // the check that finishing hides it.
    if (caught == 10) break;
    Run(15.0f, 0.1f);
  }
  EXPECT_FALSE(Find("MiniMapDisplay")->activeSelf());
  EXPECT_EQ(store().GetInt("balloonlevels"), 2);
  EXPECT_EQ(store().GetInt("ballooncompletion"), 2);
  EXPECT_EQ(store().GetInt("chapUnlockcounter"), 6);
  EXPECT_GE(store().GetInt("starl36"), 1);
  Run(15.0f, 0.1f);  // the next spawn shows the mini-map again
  EXPECT_TRUE(Find("MiniMapDisplay")->activeSelf());
}

TEST_F(CatchingTest, AnItemLostOnTheGroundIsCountedOnce) {
  store().SetInt("LevelNoOpen", 9);
  json item = {{"type", "BoxCollider"}, {"isTrigger", true}};
  Load(With(play::test::World(),
            {play::test::Craft(),
             {{"name", "Ground"}, {"tag", "environment"}, {"components", {{{"type", "BoxCollider"}}}}},
             {{"name", "Item1"}, {"tag", "stunt"}, {"components", {item, {{"type", "DestroySelf"}}}}},
             {{"name", "Item2"}, {"tag", "stunt"}, {"components", {item, {{"type", "DestroySelf"}}}}}}));
  platform::Collider& ground = *Object("Ground").GetComponent<platform::Collider>();
  EXPECT_EQ(AllCraftCollisionControls::_parachuteWasted, 10);
  Object("Item1").GetComponent<DestroySelf>()->OnTriggerEnter(ground);
  Object("Item1").GetComponent<DestroySelf>()->OnTriggerEnter(ground);  // the same item again
  Object("Item2").GetComponent<DestroySelf>()->OnTriggerEnter(ground);  // blocked until the next item starts
  // Destruction takes effect with the frame, which is why Item1 could still be looked up for its
  // second contact above.
  Frame();
  // Three contacts cost one item: 10 becomes 9.
  EXPECT_EQ(AllCraftCollisionControls::_parachuteWasted, 9);
  EXPECT_EQ(Find("Item1"), nullptr);
  // The blocked contact must leave Item2 in the scene as well as uncounted, or the later contact
  // could not be tested.
  EXPECT_NE(Find("Item2"), nullptr);
  // A surviving item's timer lifts the block after 2 s.
  Run(2.1f);
  Object("Item2").GetComponent<DestroySelf>()->OnTriggerEnter(ground);
  Frame();
  EXPECT_EQ(AllCraftCollisionControls::_parachuteWasted, 8);
}

TEST_F(CatchingTest, ItemLifetimeDependsOnTheLevel) {
  struct Case {
    int level;
    float life;
    bool parent;
  };
  // The parent flag says whether the whole item goes or only the part carrying DestroySelf. Among
  // these levels only 36 removes the parent, since a balloon's two parts hang under one object.
  for (const Case& c : {Case{9, 15, false}, Case{10, 10, false}, Case{36, 12, true}, Case{40, 15, false},
                       Case{12, 4, false}, Case{17, 1.5f, false}}) {
    SCOPED_TRACE(c.level);
    store().SetInt("LevelNoOpen", c.level);
    Load(json::array({{{"name", "Item"},
                       {"children", {{{"name", "Part"}, {"components", {{{"type", "DestroySelf"}}}}}}}}}));
    // Checks 0.1 s before and 0.1 s after the expected end. For level 17 that means 1.4 s and 1.6
    // s, so the step is kept at 0.05 s, finer than the window.
    Run(c.life - 0.1f, 0.05f);
    EXPECT_NE(Find("Item/Part"), nullptr);
    Run(0.2f, 0.05f);
    EXPECT_EQ(Find("Item/Part"), nullptr);
    // Where the parent is expected to survive, it must still be found without its part; for level
    // 36 the lookup must fail.
    EXPECT_EQ(Find("Item") != nullptr, !c.parent);
  }
}

TEST_F(CatchingTest, TheCraftLeftAfterTheJumpCrashesWithoutFailingTheLevel) {
  store().SetInt("LevelNoOpen", 8);
  Load(With(play::test::World(), {play::test::Craft(),
                                  {{"name", "Hill"}, {"tag", "environment"}, {"components", {{{"type", "BoxCollider"}}}}}}));
  AllCraftCollisionControls::infoCrashOfCraft = true;  // braked 0.6 s after the jump
  platform::Collision collision;
  collision.gameObject = &Object("Hill");
  collision.collider = collision.gameObject->GetComponent<platform::Collider>();
  for (auto& c : Object("Player").components()) c->OnCollisionEnter(collision);
  // The wait gives a delayed failure time to appear. Checking straight after the contact would
  // miss one that was only scheduled.
  Run(3.5f);
  EXPECT_FALSE(AllCraftCollisionControls::levelFailed);
  EXPECT_TRUE(Active("Main"));  // the view stays with the parachutist
}

// Puts a parachutist over three kinds of ground and passes contacts straight to
// ParaGliderOrDestroy. Touch delivers a trigger contact and Hit a solid collision, because the
// component handles landing and crashing in different callbacks.
class ParachuteTest : public CatchingTest {
 protected:
  // The parachutist above a runway, with ground and water beside it.
  void Jumped(int starsBefore = 0) {
    store().SetInt("LevelNoOpen", 8);
    store().SetInt("starl8", starsBefore);
    // The grounds are given no position, so they share the origin and their tops lie at y = 1. The
    // jumper hangs at y = 50 without gravity, so contacts come only from Touch and Hit.
    json box = {{"type", "BoxCollider"}, {"size", {50, 2, 50}}};
    Load(json::array(
        {{{"name", "Main"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}},
         {{"name", "MiniMapDisplay"}},
         {{"name", "Runway"}, {"tag", "runway"}, {"components", {box}}},
         {{"name", "Hill"}, {"tag", "environment"}, {"components", {box}}},
         {{"name", "Sea"}, {"tag", "lb_groundTarget"}, {"components", {box}}},
         {{"name", "Jumper"},
          {"position", {0, 50, 0}},
          {"components",
           {{{"type", "Rigidbody"}, {"useGravity", false}},
            {{"type", "BoxCollider"}},
            {{"type", "AudioSource"}, {"playOnAwake", false}},
            {{"type", "ParaGliderOrDestroy"}},
            {{"type", "parachutecontroller"}, {"moveSpeed", 12}}}}}}));
    AllCraftCollisionControls::_circleCounter = 1;  // two rings taken, then the jump
  }
  // Hides the fixture's inherited Touch inside this class. It calls one component only, not all of
  // them as Catch does.
  void Touch(const char* ground) {
    Object("Jumper").GetComponent<ParaGliderOrDestroy>()->OnTriggerEnter(*Object(ground).GetComponent<platform::Collider>());
  }
  void Hit(const char* ground) {
    platform::Collision collision;
    collision.gameObject = &Object(ground);
    collision.collider = collision.gameObject->GetComponent<platform::Collider>();
    Object("Jumper").GetComponent<ParaGliderOrDestroy>()->OnCollisionEnter(collision);
  }
};

TEST_F(ParachuteTest, LandingOnTheRunwayScoresAndFinishes) {
  Jumped();
  TimeCountDown::_countDownTimeLeft = 20;  // exactly 20 s left: one star
  Touch("Runway");
  Touch("Runway");  // the second collider of the landing counts nothing
  // The single remaining count goes from 1 to 0; a second landing contact that counted would make
  // it -1.
  EXPECT_EQ(AllCraftCollisionControls::_circleCounter, 0);
  EXPECT_EQ(store().GetInt("starl8"), 1);
  EXPECT_EQ(store().GetInt("chap1LevelsLockImages"), 8);
  EXPECT_FALSE(Find("MiniMapDisplay")->activeSelf());
  // Stars and progress are recorded at the touch itself, but the finish flag comes later,
  // somewhere between 1.0 s and 2.1 s after it.
  Run(1.0f);
  EXPECT_FALSE(AllCraftCollisionControls::levelFinished);
  Run(1.1f);
  EXPECT_TRUE(AllCraftCollisionControls::levelFinished);
  EXPECT_EQ(Object("Jumper").GetComponent<platform::Rigidbody>()->constraints, platform::RigidbodyConstraints::FreezeAll);
  Hit("Hill");  // after the win the ground is harmless
  // A ground hit normally fails the level within 0.15 s, so 0.2 s is long enough to show that this
  // one does not.
  Run(0.2f);
  EXPECT_FALSE(AllCraftCollisionControls::levelFailed);
}

TEST_F(ParachuteTest, Level8StarsUseTheirOwnThresholds) {
  struct Case {
    int before;
    float left;
    int after;
  };
  // An after value of 0 means the stars stay as they were. So 35 s left awards nothing although 25
  // s gives two stars and 45 s gives three, and 25 s does not lower an earlier three.
  for (const Case& c : {Case{0, 20, 1}, Case{0, 25, 2}, Case{0, 35, 0}, Case{0, 45, 3}, Case{2, 10, 2}, Case{3, 25, 3}}) {
    int stars = c.before;
    ParaGliderOrDestroy::ApplyLevel8Stars(stars, c.left);
    EXPECT_EQ(stars, c.after == 0 ? c.before : c.after) << c.before << " stars, " << c.left << " s left";
  }
}

TEST_F(ParachuteTest, GroundOrWaterFailsOnce) {
  for (const char* ground : {"Hill", "Sea"}) {
    SCOPED_TRACE(ground);
    // The failure flag is static. Without clearing it, the failure on the hill would still be set
    // when the sea case checks that the level has not failed yet.
    ClearLevelFlags();
    Jumped();
    Hit(ground);
    // The hit only schedules the failure, so the flag is still false on return and becomes true
    // within the next 0.15 s.
    EXPECT_FALSE(AllCraftCollisionControls::levelFailed);
    Run(0.15f);
    EXPECT_TRUE(AllCraftCollisionControls::levelFailed);
    EXPECT_TRUE(Object("Jumper").GetComponent<ParaGliderOrDestroy>()->controlCollision);
  }
}

TEST_F(ParachuteTest, SteeringMovesAlongTheCameraAndTilts) {
  Jumped();
  platform::Input::SetAxis("Mouse X", 0);
  platform::Input::SetAxis("Mouse Y", 1);  // ahead, as the camera looks (+z)
  Run(1.0f);
  const platform::Vector3 p = Object("Jumper").transform().position();
  // Full axis at moveSpeed 12 for 1 s gives 12 units along z. The tolerance of 0.5 leaves room for
  // a frame more or less.
  EXPECT_NEAR(p.z, 12, 0.5f);
  EXPECT_NEAR(p.x, 0, 1e-3f);
  EXPECT_NEAR(Object("Jumper").transform().eulerAngles().x, 3, 0.1f);
  platform::Input::SetAxis("Mouse X", 1);  // both full: 1.5 x 2
  Run(2.0f);
  auto& steer = *Object("Jumper").GetComponent<parachutecontroller>();
  EXPECT_EQ(steer.tiltAngle, 1.5f);
  EXPECT_GT(Object("Jumper").transform().position().x, 10);
  // The axes are static input state, so they are returned to zero to keep later tests from
  // starting with the stick held over.
  platform::Input::SetAxis("Mouse X", 0);
  platform::Input::SetAxis("Mouse Y", 0);
}

}  // namespace
}  // namespace missions
