/*
 * Flies a rival craft along a row of waypoints and checks when it may start, how fast it goes,
 * what it drops and what its finish does to the player. The level number picks the rules, the
 * static race and throttle flags release the rival, and its position after a timed run shows the
 * speed. With the waypoints on the z axis, distance is simply the change in z. The finish is
 * tested by calling the trigger handler directly.
 */
#include "missions/EnemyCraftRacing.h"

#include <gtest/gtest.h>

#include "play/ThreeTwoOneGoRace.h"
#include "tests/play/PlayTestScene.h"

namespace missions {
namespace {

using play::AllCraftCollisionControls;
using play::test::json;

class RaceOpponentTest : public play::test::PlayTestScene {
 protected:
  // An opponent at the origin heading for waypoints along +z; the player at playerZ.
  void Start(int level, std::vector<float> waypointZ, float speed, float minDist, float playerZ = -10) {
    // The level goes into the store before Load, so the rival starts with the rules of that level.
    store().SetInt("LevelNoOpen", level);
    json objects = json::array();
    json names = json::array();
    for (size_t i = 0; i < waypointZ.size(); ++i) {
      objects.push_back({{"name", "W" + std::to_string(i)}, {"position", {0, 0, waypointZ[i]}}});
      // Names are listed in the order of creation, so the rival's num equals the index in
      // waypointZ.
      names.push_back("W" + std::to_string(i));
    }
    objects.push_back({{"name", "Player"}, {"tag", "Player"}, {"position", {0, 0, playerZ}}});
    objects.push_back({{"name", "Balloon"}, {"active", false}, {"tag", "dropped"}});
    // The line lies at the origin like the rival, but the rival has no collider here, so no
    // contact arises until a test makes one.
    objects.push_back({{"name", "Line"}, {"tag", "Finish"}, {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}});
    objects.push_back({{"name", "Rival"},
                       {"components",
                        {{{"type", "EnemyCraftRacing"},
                          {"wayPoints", names},
                          {"speed", speed},
                          {"minDist", minDist},
                          {"balloonObjectThrown", "Balloon"}}}}});
    Load(objects);
  }
  EnemyCraftRacing& rival() { return *Object("Rival").GetComponent<EnemyCraftRacing>(); }
  float z() { return Object("Rival").transform().position().z; }
  int Dropped() {
    return static_cast<int>(
        engine.activeScene().FindAll([](platform::GameObject& g) { return g.CompareTag("dropped") && g.activeSelf(); }).size());
  }
};

TEST_F(RaceOpponentTest, Level3WaitsForTheCountdownWhateverTheThrottle) {
  Start(3, {100}, 20, 5);
  // The throttle flag is set first to show that it does not release the rival in level 3; the
  // countdown flag has to follow.
  flight::InputAxisScrollbar::ignoreInputAxisBarControl = true;
  Run(1.0f);
  EXPECT_EQ(z(), 0);
  play::ThreeTwoOneGoRace::goForRace = true;
  Run(1.0f);
  // One second at speed 20. The tolerance of 0.5 leaves room for one 1/60 s step, about 0.33
  // units.
  EXPECT_NEAR(z(), 20, 0.5f);
  EXPECT_NEAR(Object("Rival").transform().forward().z, 1, 1e-4f);
}

TEST_F(RaceOpponentTest, OtherLevelsWaitForTheThrottleAndTheGoFlag) {
  Start(5, {100}, 20, 5);
  Run(1.0f);
  EXPECT_EQ(z(), 0);
  flight::InputAxisScrollbar::ignoreInputAxisBarControl = true;
  // The throttle is now on but the rival's own flag is off, so each of the two conditions is shown
  // to hold it back by itself.
  rival().go = false;
  Run(1.0f);
  EXPECT_EQ(z(), 0);
  rival().go = true;
  Run(1.0f);
  EXPECT_NEAR(z(), 20, 0.5f);
}

TEST_F(RaceOpponentTest, Level8CreepsUntilThePlayerIsNear) {
  Start(8, {300, 600}, 20, 5, -100);
  flight::InputAxisScrollbar::ignoreInputAxisBarControl = true;
  Run(1.0f);
  // With the player 100 units behind, beyond the distance of 50 checked below, the rival covers 8
  // units in a second instead of the scene's 20.
  EXPECT_NEAR(z(), 8, 0.3f);
  EXPECT_EQ(rival().PlayerDistanceMaintain, 50);
}

TEST_F(RaceOpponentTest, Level8SpeedsUpWaypointByWaypoint) {
  Start(8, {25, 200, 500, 900, 1500}, 20, 5, 10);
  flight::InputAxisScrollbar::ignoreInputAxisBarControl = true;
  Run(0.5f);
  EXPECT_EQ(rival().speed, 20);  // the player is near: the scene's speed
  // The waypoint at 25 counts as reached 5 units early, after 20 units or 1 s. At 1.5 s the rival
  // is therefore on its second leg.
  Run(1.0f);                     // first waypoint reached
  EXPECT_EQ(rival().num, 1);
  EXPECT_EQ(rival().speed, 60);
  // The 175 units to z = 195 take about 2.9 s at speed 60, so the change falls near 3.9 s and the
  // check at 5 s. The player, left behind at 10, no longer slows the rival.
  Run(3.5f);
  EXPECT_EQ(rival().num, 2);
  EXPECT_EQ(rival().speed, 100);
  // The next 300 units at speed 100 end near 6.9 s. The check at 8.5 s falls well before the
  // waypoint at 900.
  Run(3.5f);
  EXPECT_EQ(rival().num, 3);
  EXPECT_EQ(rival().speed, 120);
}

TEST_F(RaceOpponentTest, CargoPlaneDropsOneItemPerWaypointAtMostEveryThreeSeconds) {
  Start(9, {5, 15, 100}, 10, 1);
  flight::InputAxisScrollbar::ignoreInputAxisBarControl = true;
  // The drop is due at 0.4 + 3 = 3.4 s, and the checks at 3.2 s and 3.6 s lie on either side of
  // it. The arrival at 1.4 s falls inside that wait and adds no second item.
  Run(3.2f);  // arrivals at 0.4 s and 1.4 s: one item, 3 s after the first
  EXPECT_EQ(Dropped(), 0);
  Run(0.4f);
  EXPECT_EQ(Dropped(), 1);
  // The waypoint at 100 is reached at about 9.9 s. By 13.6 s the rival is on its way back to the
  // first one, still with a single item dropped.
  Run(10.0f);  // the last waypoint (the wrap to the first) drops nothing
  EXPECT_EQ(rival().num, 0);
  EXPECT_EQ(Dropped(), 1);
}

TEST_F(RaceOpponentTest, FirstAtTheFinishLosesTheRaceForThePlayer) {
  Start(3, {100}, 20, 5);
  EnemyCraftRacing::finishtrue = true;  // left over from an earlier race
  // Loading again must clear the static flag, or the new race would begin as already decided.
  Start(3, {100}, 20, 5);
  EXPECT_FALSE(EnemyCraftRacing::finishtrue);
  platform::Collider& line = *Object("Line").GetComponent<platform::Collider>();
  rival().OnTriggerEnter(line);
  EXPECT_TRUE(EnemyCraftRacing::finishtrue);
  EXPECT_TRUE(AllCraftCollisionControls::levelFailed);
  EXPECT_TRUE(AllCraftCollisionControls::infoCrashOfCraft);

  // After the player's finish an opponent at the line changes nothing.
  ClearLevelFlags();
  Start(3, {100}, 20, 5);
  // Set after loading, so the player's finish is known when the rival crosses. The crossing is
  // still recorded, but it no longer fails the level.
  AllCraftCollisionControls::levelFinished = true;
  rival().OnTriggerEnter(*Object("Line").GetComponent<platform::Collider>());
  EXPECT_TRUE(EnemyCraftRacing::finishtrue);
  EXPECT_FALSE(AllCraftCollisionControls::levelFailed);
}

}  // namespace
}  // namespace missions
