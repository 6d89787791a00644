/*
 * Tests the later races, where a rival follows a speed table chosen by level and waypoint, and the
 * result pictures shown when it wins. The fixture gives each of the rival's four path lists the
 * same waypoints, so differences in speed come from the tables alone. Timed runs measure the
 * speed, and direct calls to the finish trigger check failure flags and pictures. The last test
 * covers a simpler mover that loops its path whatever the level.
 */
#include <gtest/gtest.h>

#include "missions/InformationBoatPerachute.h"
#include "missions/WayPointMovmentAI.h"
#include "platform/ui/Image.h"
#include "play/ThreeTwoOneGoRace.h"
#include "tests/play/PlayTestScene.h"

namespace missions {
namespace {

using play::AllCraftCollisionControls;
using play::test::json;

// Waypoints far apart along +z for one race level; the opponent at the origin.
class RaceResultTest : public play::test::PlayTestScene {
 protected:
  // The start flag is static and the tests here set it to true. Without this reset a later test
  // would find its race already running.
  void SetUp() override {
    PlayTestScene::SetUp();
    play::ThreeTwoOneGoRace::goForRace = false;
  }
  void Start(int level, std::vector<float> waypointZ, float minDist = 5) {
    store().SetInt("LevelNoOpen", level);
    // The pilot picture is chosen by index, so 2 selects the third entry of a list: insignia9 in
    // imagesRacingPilot.
    store().SetInt("pilotimage", 2);
    json objects = json::array();
    json names = json::array();
    for (size_t i = 0; i < waypointZ.size(); ++i) {
      objects.push_back({{"name", "W" + std::to_string(i)}, {"position", {0, 0, waypointZ[i]}}});
      names.push_back("W" + std::to_string(i));
    }
    json sprites = json::array({"insignia1", "insignia2", "insignia3", "insignia4", "insignia5", "insignia6"});
    objects.push_back({{"name", "Line"}, {"tag", "Finish"}, {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}});
    // The two picture lists share no name, so the sprite shown at the end tells which list it came
    // from.
    objects.push_back({{"name", "Player"},
                       {"tag", "Player"},
                       {"position", {0, 0, -10}},
                       {"components",
                        {{{"type", "AllCraftCollisionControls"},
                          {"imagesRacingPilot", {"insignia7", "insignia8", "insignia9", "insignia10"}},
                          {"imagesFemalePilot", {"hud_star", "hud_star", "hud_star", "hud_star"}}}}}});
    // The three images start without a sprite, so a picture found later was put there by the race
    // result.
    for (const char* name : {"First", "Second", "Third"})
      objects.push_back({{"name", name}, {"components", {{{"type", "Image"}}}}});
    // Every level's list holds the same path, so each test reads the level's own table.
    objects.push_back({{"name", "Rival"},
                       {"components",
                        {{{"type", "WayPointMovmentAI"},
                          {"wayPoints1", names},
                          {"wayPoints2", names},
                          {"wayPoints3", names},
                          {"wayPoints4", names},
                          {"minDist", minDist},
                          {"image1Pilot", "First"},
                          {"image2Pilot", "Second"},
                          {"image3pilot", "Third"},
                          {"imageOfOponentRacer", sprites},
                          {"_referenceAllAirCraftCollissionControl", "Player"}}}}});
    Load(objects);
  }
  WayPointMovmentAI& rival() { return *Object("Rival").GetComponent<WayPointMovmentAI>(); }
  float z() { return Object("Rival").transform().position().z; }
  // An image without a sprite gives an empty name, which lets a test check that a picture was not
  // set.
  std::string Picture(const char* image) {
    const auto& sprite = Object(image).GetComponent<platform::Image>()->sprite;
    return sprite ? sprite->name : "";
  }
};

TEST_F(RaceResultTest, OpponentSpeedFollowsTheLevelTableByWaypoint) {
  struct Case {
    int level;
    float speeds[5];  // units/s towards waypoints 0..4
  };
  const Case cases[] = {{15, {70, 120, 160, 140, 130}},
                        {16, {90, 170, 160, 190, 150}},
                        {17, {90, 170, 200, 180, 170}},
                        {18, {100, 190, 200, 190, 160}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Waypoints 1000 apart: each second of flight shows the speed towards the current one.
    Start(c.level, {1000, 2000, 3000, 4000, 5000, 6000}, 1);
    // Set after Start and before the first timed run, because the rival stands still until the
    // race is released.
    play::ThreeTwoOneGoRace::goForRace = true;
    for (int index = 0; index < 6; ++index) {
      // The leg is chosen by hand, not flown to. The waypoint for an index is at 1000 x (index +
      // 1), so starting at 1000 x index - 500 leaves 1500 units to go. Even at speed 200 the rival
      // cannot reach it in one second and change legs.
      rival().num = index;
      Object("Rival").transform().SetPosition({0, 0, 1000.0f * index - 500});
      Run(1.0f);
      // The sixth waypoint has no speed of its own: min(index, 4) expects the last table value to
      // carry on. In level 15 that is 130 for both index 4 and index 5.
      EXPECT_NEAR(z() - (1000.0f * index - 500), c.speeds[std::min(index, 4)], 1.0f) << "waypoint " << index;
    }
  }
}

TEST_F(RaceResultTest, OpponentWaitsForTheStartAndStaysPutOutsideTheRaces) {
  Start(16, {1000});
  Run(1.0f);
  EXPECT_EQ(z(), 0);  // neither the countdown nor the throttle yet
  // The throttle alone releases the rival here, just as the countdown alone does in the table
  // test; either one is enough. The 90 units are the first entry of the level 16 row.
  flight::InputAxisScrollbar::ignoreInputAxisBarControl = true;
  Run(1.0f);
  EXPECT_NEAR(z(), 90, 1.0f);

  Start(3, {1000});
  // Level 3 is not one of this mover's races, so even the countdown flag leaves it at the origin.
  play::ThreeTwoOneGoRace::goForRace = true;
  Run(1.0f);
  EXPECT_EQ(z(), 0);
}

TEST_F(RaceResultTest, OpponentFirstAtTheFinishLosesTheRaceAndShowsThePlayerThird) {
  Start(17, {1000});
  store().SetInt("_malefemale", 1);  // the result shows the male picture whatever the gender
  // The contact is made by hand, so the rival wins without flying the 1000 units.
  rival().OnTriggerEnter(*Object("Line").GetComponent<platform::Collider>());
  EXPECT_TRUE(WayPointMovmentAI::finishtrue);
  EXPECT_TRUE(AllCraftCollisionControls::levelFailed);
  // Two names are accepted for the first place and three for the second, because the rivals'
  // pictures are not fixed. The string comparison works as the names differ in their last digit
  // alone.
  EXPECT_TRUE(Picture("First") == "insignia1" || Picture("First") == "insignia2") << Picture("First");
  EXPECT_TRUE(Picture("Second") >= "insignia4" && Picture("Second") <= "insignia6") << Picture("Second");
  // Index 2 of the player's list, where 0 is insignia7. A picture from the other list would read
  // hud_star.
  EXPECT_EQ(Picture("Third"), "insignia9");

  // Only the first opponent counts, and a new race starts undecided.
  AllCraftCollisionControls::levelFailed = false;
  // The failure flag was cleared just before, so a second rival crossing would set it again if
  // finishtrue did not already mark the race as decided.
  rival().OnTriggerEnter(*Object("Line").GetComponent<platform::Collider>());
  EXPECT_FALSE(AllCraftCollisionControls::levelFailed);
  Start(17, {1000});
  EXPECT_FALSE(WayPointMovmentAI::finishtrue);
}

TEST_F(RaceResultTest, OpponentAfterThePlayerChangesNothing) {
  Start(15, {1000});
  // With the player already finished, the crossing is still recorded, but it neither fails the
  // level nor fills in the result pictures.
  AllCraftCollisionControls::levelFinished = true;
  rival().OnTriggerEnter(*Object("Line").GetComponent<platform::Collider>());
  EXPECT_TRUE(WayPointMovmentAI::finishtrue);
  EXPECT_FALSE(AllCraftCollisionControls::levelFailed);
  EXPECT_EQ(Picture("Third"), "");
}

TEST_F(RaceResultTest, PropMoverLoopsItsPathInAnyLevel) {
  store().SetInt("LevelNoOpen", 2);
  Load(json::array({{{"name", "A"}, {"position", {0, 0, 10}}},
                    {{"name", "B"}, {"position", {10, 0, 10}}},
                    {{"name", "Boat"},
                     {"components", {{{"type", "InformationBoatPerachute"}, {"wayPoints", {"A", "B"}}, {"speed", 10}, {"minDist", 0.5}}}}}}));
  auto& boat = *Object("Boat").GetComponent<InformationBoatPerachute>();
  // At speed 10 with a margin of 0.5, A is reached after about 0.95 s and B about 0.95 s later.
  // The checks at 1.2 s and 2.4 s each fall in the middle of a leg.
  Run(1.2f);
  EXPECT_EQ(boat.num, 1);
  Run(1.2f);
  EXPECT_EQ(boat.num, 0);  // wrapped round
  boat.go = false;
  const auto stopped = Object("Boat").transform().position();
  Run(1.0f);
  // The boat was on its way from B back to A, a leg that runs mostly along x, so any further
  // movement would show in x.
  EXPECT_EQ(Object("Boat").transform().position().x, stopped.x);
}

}  // namespace
}  // namespace missions
