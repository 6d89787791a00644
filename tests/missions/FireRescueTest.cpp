/*
 * Tests dropping water on fires and the sensors that react to the water surface. The fire scenes
 * follow the whole path: entering a rescue area arms the button, ThrowWater creates a load and
 * moves the camera, and a load's hit removes the fire, lowers a shared static counter and may
 * finish the level. Most tests call ThrowWater or the load's collision handler directly to fix the
 * moment of each step. Progress, stars and the finish flag are then read from the store and the
 * static state.
 */
#include "missions/RescueWaterFire.h"

#include <gtest/gtest.h>

#include "missions/CheckWaterBubblesCreationRayCast.h"
#include "missions/CheckWaterRayCast.h"
#include "missions/WaterMoveTowardsFire.h"
#include "platform/ui/Button.h"
#include "tests/play/PlayTestScene.h"

namespace missions {
namespace {

using platform::GameObject;
using platform::Vector3;
using play::AllCraftCollisionControls;
using play::test::json;

// A fire: a parent holding the burning body (tagged "enemy") and its rescue area.
json Fire(const std::string& name, const Vector3& at) {
  // Neither child has an offset, so the 16-unit body sits at the centre of a trigger sphere of
  // radius 150. The craft is inside the area long before it reaches the flames, and removing the
  // parent removes both.
  return {{"name", name},
          {"position", {at.x, at.y, at.z}},
          {"children",
           {{{"name", "Flames"}, {"tag", "enemy"}, {"components", {{{"type", "BoxCollider"}, {"size", {16, 16, 16}}}}}},
            {{"name", "Area"},
             {"tag", "Areaofrescue"},
             {"components", {{{"type", "SphereCollider"}, {"radius", 150}, {"isTrigger", true}}}}}}}};
}

class FireRescueTest : public play::test::PlayTestScene {
 protected:
  // The craft (with the contact rules, so that water rings count too) carrying the water drop,
  // the HUD's water button, a camera pivot, the water template and the given objects.
  void Start(int level, std::vector<json> more, const Vector3& craftAt = {0, 100, 0}) {
    store().SetInt("LevelNoOpen", level);
    json objects = play::test::World();
    json craft = play::test::Craft({}, {craftAt.x, craftAt.y, craftAt.z});
    craft["components"].push_back({{"type", "RescueWaterFire"},
                                    {"buttonThrowWater", "Canvas/Water"},
                                    {"imageHighlighted", "generated:ring"},
                                    {"imageSimple", "generated:circle"},
                                    {"waterForFire", "WaterTemplate"},
                                    {"cameraPosition", "Player/DropView"},
                                    {"orignalPivotPosition", "Rig/Home"},
                                    {"alarmingTune", "alarm"},
                                    {"_instruction_Text", "Canvas/Panel/Text"},
                                    {"panelInstructions", "Canvas/Panel"}});
    // Carried by the craft, this point gives the camera its place during a drop. With the craft at
    // (0, 100, 900) it lies at (30, 120, 900).
    craft["children"].push_back({{"name", "DropView"}, {"position", {30, 20, 0}}});
    objects.push_back(craft);
    // The craft was pushed just before, so size() - 2 is the last object of World(), the canvas
    // that must own the button. Pushing anything else in between would attach the button to the
    // wrong object.
    objects[objects.size() - 2]["children"].push_back(
        {{"name", "Water"}, {"components", {{{"type", "Image"}}, {{"type", "Button"}, {"interactable", false}, {"onClick", {{{"target", "Player"}, {"component", "RescueWaterFire"}, {"method", "ThrowWater"}}}}}}}});
    // The pivot is what a drop moves; Home marks the place it must return to when the drop is
    // over.
    objects.push_back({{"name", "Rig"}, {"children", {{{"name", "Pivot"}, {"tag", "CameraPivot"}}, {{"name", "Home"}}}}});
    objects.push_back({{"name", "WaterTemplate"},
                       {"active", false},
                       {"tag", "water"},
                       {"components",
                        {{{"type", "Rigidbody"}, {"useGravity", false}, {"mass", 0.05}},
                         {{"type", "SphereCollider"}, {"radius", 4}, {"center", {0, -7, 0}}},
                         {{"type", "WaterMoveTowardsFire"}}}}});
    for (auto& o : more) objects.push_back(o);
    Load(objects);
  }
  platform::Button& button() { return *Object("Canvas/Water").GetComponent<platform::Button>(); }
  RescueWaterFire& drop() { return *Object("Player").GetComponent<RescueWaterFire>(); }
  int Loads() {
    return static_cast<int>(
        engine.activeScene().FindAll([](GameObject& g) { return g.CompareTag("water") && g.activeSelf(); }).size());
  }
  // Delivers a hit to this one load without flying it there. The collision carries only the object
  // hit and leaves its collider unset.
  void Collide(GameObject& load, const std::string& path) {
    platform::Collision c;
    c.gameObject = &Object(path);
    load.GetComponent<WaterMoveTowardsFire>()->OnCollisionEnter(c);
  }
  GameObject& LastLoad() {
    auto all = engine.activeScene().FindAll([](GameObject& g) { return g.CompareTag("water") && g.activeSelf(); });
    if (all.empty()) ADD_FAILURE() << "no water load";
    return *all.back();
  }
  // Moves the craft; its contacts follow in the next physics steps.
  void FlyTo(const Vector3& p) {
    // The jump alone changes no contacts. The 0.1 s of physics steps lets the area's enter and
    // exit reach the craft, and with them the button state.
    Object("Player").transform().SetPosition(p);
    Run(0.1f);
  }
};

TEST_F(FireRescueTest, ButtonIsArmedOnlyInsideARescueAreaSoADropOutsideDoesNothing) {
  json fire = Fire("Fire", {0, 100, 1000});
  fire["children"][0]["position"] = {0, 0, 5000};  // the flames far beyond their area: no hit here
  Start(19, {fire});
  // The craft is 1000 units from the centre of an area of radius 150, so the press meets a button
  // that is not interactable.
  button().Press();
  Run(0.1f);
  EXPECT_EQ(Loads(), 0);
  // Now 100 units from the centre and therefore inside the area.
  FlyTo({0, 100, 900});
  EXPECT_TRUE(button().interactable);
  EXPECT_EQ(Object("Canvas/Water").GetComponent<platform::Image>()->sprite->name, "generated:ring");
  button().Press();
  Frame();
  EXPECT_EQ(Loads(), 1);
  EXPECT_EQ(Object("Rig/Pivot").transform().position(), (Vector3{30, 120, 900}));
  FlyTo({0, 100, 0});
  EXPECT_FALSE(button().interactable);
  EXPECT_EQ(Object("Canvas/Water").GetComponent<platform::Image>()->sprite->name, "generated:circle");
}

TEST_F(FireRescueTest, OneLoadPerDropUntilTheCameraIsBack) {
  // The fire is 5000 units away, so no hit can end the drop early and only the timed return is
  // tested.
  Start(20, {Fire("Fire", {0, 100, 5000})});
  drop().ThrowWater();
  Run(2.0f);
  drop().ThrowWater();  // during the drop: no load, but another return is scheduled
  Frame();
  EXPECT_EQ(Loads(), 1);
  // About 4.1 s after the first throw the camera is home and throwing is allowed again, so the
  // ignored call at 2 s did not postpone the first return.
  Run(2.1f);
  EXPECT_FALSE(drop().controlThrowingWater);
  EXPECT_EQ(Object("Rig/Pivot").transform().position(), Object("Rig/Home").transform().position());
  drop().ThrowWater();
  Frame();
  EXPECT_EQ(Loads(), 2);
}

TEST_F(FireRescueTest, LoadHomesOnTheFireAndPutsItOutWithOneCount) {
  // Starting from 4 leaves 2 after both fires are out, so the level must stay unfinished to the
  // end of the test.
  AllCraftCollisionControls::_stuntFireWater = 4;
  Start(20, {Fire("Fire1", {0, 60, 1100}), Fire("Fire2", {400, 60, 1400})}, {0, 100, 1000});
  // The craft starts about 108 units from Fire1, inside its area; this step lets the contact
  // register before the throw.
  Run(0.1f);
  drop().ThrowWater();
  Run(1.5f);
  EXPECT_EQ(Find("Fire1"), nullptr);  // the parent goes, rescue area and all
  EXPECT_NE(Find("Fire2"), nullptr);
  EXPECT_EQ(AllCraftCollisionControls::_stuntFireWater, 3);
  EXPECT_TRUE(WaterMoveTowardsFire::infoOfCollisionOfWaterwithFire);
  // After a hit the button stays usable while the craft is in the next fire's area.
  FlyTo({400, 100, 1300});
  // Lets the first drop end and the camera return, since a new throw is ignored until then.
  Run(4.0f);
  EXPECT_TRUE(button().interactable);
  button().Press();
  Frame();
  GameObject& second = LastLoad();
  // The flag is static and was left true by the first load, so the new throw has to clear it.
  EXPECT_FALSE(WaterMoveTowardsFire::infoOfCollisionOfWaterwithFire);
  Collide(second, "Fire2/Flames");
  // The same load hits twice, yet the counter only goes from 3 to 2.
  Collide(second, "Fire2/Flames");
  EXPECT_EQ(AllCraftCollisionControls::_stuntFireWater, 2);
  EXPECT_FALSE(AllCraftCollisionControls::levelFinished);
  // With no rescue area left the button is disarmed.
  Run(0.2f);
  EXPECT_FALSE(button().interactable);
}

TEST_F(FireRescueTest, Level5CountsPickUpsAndHitsTogetherAndFinishesOnlyOnAHit) {
  Start(5, {play::test::Target("Ring1", "stunt", {0, 80, 300}), play::test::Target("Ring2", "stunt", {0, 80, 600}),
            Fire("FireA", {0, 60, 3000}), Fire("FireB", {0, 60, 5000})});
  // Two rings and two fires share this counter, which runs 3, 2, 1, 0 and ends at -1. Zero alone
  // is therefore not the end of the level.
  EXPECT_EQ(AllCraftCollisionControls::_stuntFireWater, 3);
  Touch("Ring1");
  EXPECT_EQ(AllCraftCollisionControls::_stuntFireWater, 2);
  drop().ThrowWater();
  Frame();
  Collide(LastLoad(), "FireA/Flames");
  EXPECT_EQ(AllCraftCollisionControls::_stuntFireWater, 1);
  Frame();
  ASSERT_NE(Find("FireA"), nullptr);  // level 5 puts out the object hit, not its parent
  EXPECT_EQ(Find("FireA/Flames"), nullptr);
  Run(1.0f);
  Touch("Ring2");
  // A finishing hit takes effect within 0.15 s, so waiting 0.2 s shows that reaching zero through
  // a ring finishes nothing.
  Run(0.2f);
  EXPECT_EQ(AllCraftCollisionControls::_stuntFireWater, 0);
  EXPECT_FALSE(AllCraftCollisionControls::levelFinished);
  TimeCountDown::_countDownTimeLeft = 50;  // in the gap of rule A: no star
  Run(4.0f);
  drop().ThrowWater();
  Frame();
  Collide(LastLoad(), "FireB/Flames");
  EXPECT_EQ(AllCraftCollisionControls::_stuntFireWater, -1);
  EXPECT_FALSE(AllCraftCollisionControls::levelFinished);
  Run(0.15f);
  EXPECT_TRUE(AllCraftCollisionControls::levelFinished);
  EXPECT_EQ(store().GetInt("chap1LevelsLockImages"), 5);
  EXPECT_FALSE(store().HasKey("starl5"));
}

TEST_F(FireRescueTest, CompletionByLevel) {
  // The before and after fields are the stored counters around one final hit. With a rescue
  // completion of 2, level 20 leaves it at 2 while the chapter counter goes from 9 to 10, and a
  // counter already at 10 stays there.
  struct Case {
    int level;
    bool failed;
    int rescueBefore, chapBefore;
    int rescueAfter, chapAfter, stars;
    bool finished;
  } cases[] = {
      {19, false, 0, 0, 1, 1, 3, true},
      {20, false, 2, 9, 2, 10, 3, true},   // a replay still counts while the chapter counter is <= 9
      {20, false, 2, 10, 2, 10, 3, true},
      {21, false, 3, 4, 3, 5, 3, true},    // completion 3 is not above 3: written again and counted
      {22, true, 0, 0, 0, 0, 0, false},    // failed: nothing recorded
      {5, true, 0, 0, 0, 0, 3, false},     // level 5 writes its stars even after a failure
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // All rows run in one test body, so the fixture's setup is repeated by hand. Otherwise stars
    // or flags from one row could satisfy the checks of the next, as with the two rows for level
    // 20.
    PlayTestScene::SetUp();
    store().SetInt("waterrescuecompletion", c.rescueBefore);
    store().SetInt("chapUnlockcounter", c.chapBefore);
    Start(c.level, {Fire("Fire", {0, 60, 3000})});
    // Must follow Start, because loading level 5 sets the counter to 3. With 1 left, the hit below
    // is the last one needed.
    AllCraftCollisionControls::_stuntFireWater = 1;
    AllCraftCollisionControls::levelFailed = c.failed;
    TimeCountDown::_countDownTimeLeft = 90;
    drop().ThrowWater();
    Frame();
    Collide(LastLoad(), "Fire/Flames");
    Run(0.2f);
    EXPECT_EQ(AllCraftCollisionControls::levelFinished, c.finished);
    // Holds for the failed rows too: the mini-map is hidden by the last hit, not by a successful
    // finish.
    EXPECT_FALSE(Active("MiniMapDisplay"));
    EXPECT_EQ(store().GetInt("starl" + std::to_string(c.level)), c.stars);
    if (c.level != 5) {
      EXPECT_EQ(store().GetInt("waterrescuecompletion"), c.rescueAfter);
      EXPECT_EQ(store().GetInt("chapUnlockcounter"), c.chapAfter);
    }
  }
}

TEST_F(FireRescueTest, TheTapHintShowsOncePerOpeningOfThePanel) {
  // The craft starts 50 units from the centre of the area, so the hint is triggered without any
  // flight.
  Start(19, {Fire("Fire", {0, 100, 1000})}, {0, 100, 950});
  Run(1.0f);
  EXPECT_TRUE(Active("Canvas/Panel"));
  EXPECT_EQ(drop().count, 0);
  Run(7.5f);  // hidden 8 s after the hint, then shown again while still in the area
  EXPECT_EQ(drop().count, 0);
  EXPECT_EQ(Object("Canvas/Panel/Text").GetComponent<platform::Text>()->text,
            "Tap water throw button to extinguish fire..");
}

// ---- The water-surface sensors.

class WaterSensorTest : public play::test::PlayTestScene {
 protected:
  // The sea is centred at y = 50 and 20 high, so its surface is at 60 and the argument is the
  // player's height above it. Skim is turned 90 degrees about x so that its forward direction
  // points down at the water.
  void Start(float heightAboveWater) {
    store().SetInt("LevelNoOpen", 19);
    Load({{{"name", "Sea"}, {"tag", "lb_groundTarget"}, {"position", {0, 50, 0}},
           {"components", {{{"type", "BoxCollider"}, {"size", {1000, 20, 1000}}}}}},
          {{"name", "Splash"}, {"active", false}, {"tag", "splash"}},
          {{"name", "Player"},
           {"tag", "Player"},
           {"position", {0, 60 + heightAboveWater, 0}},
           {"children",
            {{{"name", "Belly"}, {"components", {{{"type", "CheckWaterRayCast"}}}}},
             {{"name", "Skim"}, {"rotation", {90, 0, 0}}, {"components", {{{"type", "CheckWaterBubblesCreationRayCast"}, {"Waves", "Splash"}}}}}}}}});
  }
  int Splashes() {
    return static_cast<int>(
        engine.activeScene().FindAll([](GameObject& g) { return g.CompareTag("splash") && g.activeSelf(); }).size());
  }
};

TEST_F(WaterSensorTest, TouchingTheWaterFailsSkimmingItSplashes) {
  Start(2.5f);
  EXPECT_TRUE(AllCraftCollisionControls::levelFailed);
  EXPECT_TRUE(AllCraftCollisionControls::infoCrashOfCraft);

  // The first part leaves the failure and crash flags set, so setup is run again before checking
  // that a height of 5 does not fail the level.
  PlayTestScene::SetUp();
  Start(5);
  EXPECT_FALSE(AllCraftCollisionControls::levelFailed);
  EXPECT_EQ(Splashes(), 1);
  Run(0.5f);  // one every 0.09 s
  // One splash is there from the start and 0.5 s adds five or six more at 0.09 s apart; the bounds
  // allow for frame timing.
  EXPECT_GE(Splashes(), 5);
  EXPECT_LE(Splashes(), 7);
  Run(3.0f);  // each lasts 2 s
  // A 2 s life at this rate keeps about 22 splashes alive. If they did not expire, 3.5 s would
  // have piled up nearly 40.
  EXPECT_LE(Splashes(), 24);

  PlayTestScene::SetUp();
  Start(8);
  // At 8 units the surface is out of the sensor's reach, so its limit lies between 5 and 8.
  EXPECT_EQ(Splashes(), 0);
}

}  // namespace
}  // namespace missions
