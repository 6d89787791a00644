// Calligraphy stars, craft-carried rings and the parking bay, flown through with the physics
// world: the craft moves by its rigid body and every contact comes from a real physics step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flight/InputAxisScrollbar.h"
#include "missions/TimeCountDown.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "play/AllCraftCollisionControls.h"
#include "play/LookAtCheckPoints.h"
#include "tests/play/PlayTestScene.h"

namespace play::test {
namespace {

using A = AllCraftCollisionControls;
using platform::Vector3;

class StuntLevelsTest : public PlayTestScene {
 protected:
  void Level(int level) { store().SetInt("LevelNoOpen", level); }
  void Clock(float t) { missions::TimeCountDown::_countDownTimeLeft = t; }

  platform::Rigidbody& Body() { return *Object("Player").GetComponent<platform::Rigidbody>(); }
  Vector3 CraftAt() { return Object("Player").transform().position(); }

  // Puts the craft at `from` and lets its body fly to `to` at `speed`.
  void Fly(Vector3 from, Vector3 to, float speed = 60) {
    Object("Player").transform().SetPosition(from);
    Body().SetVelocity((to - from).normalized() * speed);
    Run(Vector3::Distance(from, to) / speed);
    Body().SetVelocity(Vector3::zero());
  }
};

json Star(int i, Vector3 at) {
  return {{"name", "Star" + std::to_string(i)},
          {"tag", "stunt"},
          {"position", {at.x, at.y, at.z}},
          {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {20, 20, 20}}}}}};
}

// Ten stars 100 m apart on a line across the craft's way, each flown through from the south.
Vector3 StarAt(int i) { return {100.0f * i, 300, 0}; }

// The calligraphy levels take their ten stars in whatever order they are flown through, each
// once; the tenth shows the level's figure, moves the craft to the show pose and finishes the
// level when the 17 s show is over.
class CalligraphyTest : public StuntLevelsTest, public ::testing::WithParamInterface<int> {};

TEST_P(CalligraphyTest, StarsCountOnceEachInAnyOrderAndTheTenthDrawsTheFigure) {
  const int level = GetParam();
  const char* figures[] = {"Infinity", "StarShape", "LetterA", "Heart"};
  Level(level);
  Clock(200);
  json objects = With(World(), {Craft({{"level27Infinity", "Infinity"},
                                       {"level28Star", "StarShape"},
                                       {"level29A", "LetterA"},
                                       {"level30Heart", "Heart"},
                                       {"level7EndPosForSGSShow", "ShowPose"}}),
                                 {{"name", "ShowPose"}, {"position", {0, 600, -2000}}}});
  for (const char* figure : figures) objects.push_back({{"name", figure}, {"active", false}});
  for (int i = 0; i < 10; ++i) objects.push_back(Star(i, StarAt(i)));
  Load(objects);
  ASSERT_EQ(A::_stuntConter, 10);

  const int order[] = {7, 2, 9, 0, 5, 3, 8, 1, 6, 4};
  int left = 10;
  for (int n = 0; n < 10; ++n) {
    const int i = order[n];
    SCOPED_TRACE("star " + std::to_string(i));
    const Vector3 star = StarAt(i);
    Fly(star + Vector3{0, 0, -60}, star + Vector3{0, 0, 40});
    left -= 1;
    EXPECT_EQ(A::_stuntConter, left);
    EXPECT_EQ(Find("Star" + std::to_string(i)), nullptr) << "a star is taken away when flown through";
    if (n == 3) {
      // Through the place of a star already taken: nothing.
      Fly(StarAt(order[0]) + Vector3{0, 0, -60}, StarAt(order[0]) + Vector3{0, 0, 40});
      EXPECT_EQ(A::_stuntConter, left);
    }
    if (n < 9) {
      EXPECT_FALSE(A::infoAboutLevel7SGS);
      for (const char* figure : figures) EXPECT_FALSE(Object(figure).activeSelf());
    }
    Run(0.6f);  // past the contact cooldown
  }
  EXPECT_TRUE(A::infoAboutLevel7SGS);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Object(figures[k]).activeSelf(), k == level - 31) << figures[k];
  // The star was taken 1.4 s ago (the rest of the pass and the cooldown wait); the craft flies the
  // show on from its pose.
  EXPECT_LT(Vector3::Distance(CraftAt(), {0, 600, -2000}), 60.0f);
  EXPECT_EQ(store().GetInt("calligraphylevels"), level - 30);
  EXPECT_EQ(store().GetInt("starl" + std::to_string(level)), 3);
  Run(15);
  EXPECT_FALSE(A::levelFinished) << "the show runs 17 s";
  Run(1.2f);
  EXPECT_TRUE(A::levelFinished);
}

INSTANTIATE_TEST_SUITE_P(Figures, CalligraphyTest, ::testing::Values(31, 32, 33, 34));

// Two stars closer together than the contact cooldown lasts: flying through both at once takes
// the first; the second stays for a later pass.
TEST_F(StuntLevelsTest, AStarReachedWithinTheCooldownStaysForLater) {
  Level(33);
  Clock(200);
  Load(With(World(), {Craft(), Star(0, {0, 300, 0}), Star(1, {0, 300, 20})}));
  Fly({0, 300, -40}, {0, 300, 50}, 100);
  EXPECT_EQ(A::_stuntConter, 9);
  EXPECT_EQ(Find("Star0"), nullptr);
  ASSERT_NE(Find("Star1"), nullptr);
  Run(0.6f);
  Fly({0, 300, 60}, {0, 300, -10}, 100);
  EXPECT_EQ(A::_stuntConter, 8);
  EXPECT_EQ(Find("Star1"), nullptr);
}

// A ring hung under a craft that flies its path: overtaken from behind it counts where it is,
// not where it was, and is taken off the craft, which flies on.
TEST_F(StuntLevelsTest, ACarriedRingCountsWhileItMoves) {
  Level(23);
  Clock(200);
  const json carrier = {
      {"name", "Carrier"},
      {"position", {0, 300, 0}},
      {"components",
       {{{"type", "EnemyCraftRacing"}, {"wayPoints", {"Path/wp0"}}, {"minDist", 20}, {"speed", 55}, {"go", true}}}},
      {"children",
       {{{"name", "Ring"},
         {"position", {0, -26, 0}},
         {"children",
          {{{"name", "RingTrigger"},
            {"tag", "RingsCheckPoints"},
            {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {48, 48, 14}}}}}}}}}}}};
  Load(With(World(), {Craft(), carrier, {{"name", "Path"}, {"children", {{{"name", "wp0"}, {"position", {0, 300, 5000}}}}}}}));
  ASSERT_EQ(A::_circleCounter, 3);

  // The craft opens the throttle and the carrier sets off north at 55 units/s.
  flight::InputAxisScrollbar::ignoreInputAxisBarControl = true;
  Run(2);
  const Vector3 ringAt = Object("Carrier/Ring").transform().position();
  EXPECT_NEAR(ringAt.z, 110, 3);
  // Where the ring hung at the start there is nothing to fly through any more.
  Fly({0, 274, -30}, {0, 274, 20}, 100);
  EXPECT_EQ(A::_circleCounter, 3);

  // Overtaking it at 150 units/s from 300 m behind.
  const float z = Object("Carrier/Ring").transform().position().z;
  Object("Player").transform().SetPosition({0, 274, z - 300});
  Body().SetVelocity({0, 0, 150});
  for (int i = 0; i < 600 && A::_circleCounter == 3; ++i) Frame();
  EXPECT_EQ(A::_circleCounter, 2);
  EXPECT_EQ(Find("Carrier/Ring"), nullptr) << "the ring is taken off the craft";
  ASSERT_NE(Find("Carrier"), nullptr);
  const float carrierZ = Object("Carrier").transform().position().z;
  Run(1);
  EXPECT_NEAR(Object("Carrier").transform().position().z - carrierZ, 55, 2) << "the carrier flies on";
}

// Levels 28-30: the bay's finish stays hidden until every boat is rescued, so the arrow leads to
// the boats first; rolling through the bay before that counts nothing, after it finishes the level.
TEST_F(StuntLevelsTest, ParkingCountsOnlyAfterTheRescues) {
  Level(29);
  Clock(200);
  json boat1 = Target("Boat1", "stunt", {500, 100, 500}, 1);
  json boat2 = Target("Boat2", "stunt", {-500, 100, 500}, 1);
  for (json* boat : {&boat1, &boat2}) (*boat)["children"][0]["components"][0]["size"] = {60, 60, 60};
  const json bay = {
      {"name", "Bay"},
      {"position", {0, 80, 0}},
      {"components", {{{"type", "ParkingPointer"}, {"parkingSpot", "Bay/Spot"}}}},
      {"children",
       {{{"name", "Spot"},
         {"active", false},
         {"children",
          {{{"name", "Finish"},
            {"tag", "Finish"},
            {"position", {0, 4, 0}},
            {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {54, 8, 80}}}}}}}}}}}};
  const json arrow = {{"name", "Arrow"}, {"position", {0, 100, -300}},
                      {"components", {{{"type", "LookAtCheckPoints"}, {"speed", 100}}}}};
  Load(With(World(), {Craft({}, {0, 81, -200}), boat1, boat2, bay, arrow}));
  ASSERT_EQ(A::_stuntConter, 2);

  const Vector3 roll0{0, 81, -100}, roll1{0, 81, 100};
  Fly(roll0, roll1);
  EXPECT_FALSE(Object("Bay/Spot").activeSelf());
  EXPECT_EQ(store().GetInt("parkinglevels"), 0);
  Run(0.6f);
  EXPECT_EQ(Object("Arrow").GetComponent<LookAtCheckPoints>()->finishTarget.get(), nullptr);
  EXPECT_NE(Object("Arrow").GetComponent<LookAtCheckPoints>()->stuntsTarget.get(), nullptr);

  Fly({500, 100, 400}, {500, 100, 600});
  EXPECT_EQ(A::_stuntConter, 1);
  Run(1);
  EXPECT_FALSE(Object("Bay/Spot").activeSelf()) << "one boat is still sinking";
  Fly({-500, 100, 400}, {-500, 100, 600});
  EXPECT_EQ(A::_stuntConter, 0);
  Run(1);
  EXPECT_TRUE(Object("Bay/Spot").activeSelf());
  EXPECT_EQ(Object("Arrow").GetComponent<LookAtCheckPoints>()->finishTarget.get(), Find("Bay/Spot/Finish"));
  EXPECT_FALSE(A::levelFinished);

  // Rolling into the bay: the finish goes at the contact, the level ends 4 s later.
  Object("Player").transform().SetPosition(roll0);
  Body().SetVelocity({0, 0, 20});
  for (int i = 0; i < 600 && Find("Bay/Spot/Finish"); ++i) Frame();
  Body().SetVelocity(Vector3::zero());
  EXPECT_EQ(Find("Bay/Spot/Finish"), nullptr);
  EXPECT_EQ(store().GetInt("parkinglevels"), 3);
  EXPECT_EQ(store().GetInt("starl29"), 3);
  Run(3.8f);
  EXPECT_FALSE(A::levelFinished);
  Run(0.4f);
  EXPECT_TRUE(A::levelFinished);
}

}  // namespace
}  // namespace play::test
