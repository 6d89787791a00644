/*
 * Checks what the craft's trigger contacts do in different levels: which targets count, which
 * messages appear, and what is stored. A test sets the level number before Load, because the
 * counters are set up from it during Load, then touches targets and lets time run past cooldowns
 * and delays. The counters and the finished and failed flags are static, so they are read through
 * the class and outlive a scene. The time left is static too and decides the stars.
 */
#include <gtest/gtest.h>

#include "missions/EnemyCraftRacing.h"
#include "missions/TimeCountDown.h"
#include "missions/WayPointMovmentAI.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "play/AllCraftCollisionControls.h"
#include "tests/play/PlayTestScene.h"

namespace play::test {
namespace {

using A = AllCraftCollisionControls;

class ContactRulesTest : public PlayTestScene {
 protected:
  std::string InstructionText() { return Object("Canvas/Panel/Text").GetComponent<platform::Text>()->text; }
  void Level(int level) { store().SetInt("LevelNoOpen", level); }
  void Clock(float t) { missions::TimeCountDown::_countDownTimeLeft = t; }
};

// Two trigger colliders of one ring entered in the same physics step count once; the next ring,
// reached after the cooldown, finishes level 1.
TEST_F(ContactRulesTest, TwoCollidersOfOneRingCountOnce) {
  Level(1);
  Clock(100);
  Load(With(World(), {Craft({}, {0, 0, 0}), Target("RingA", "RingsCheckPoints", {0, 0, 50}, 2),
                      Target("RingB", "RingsCheckPoints", {0, 0, 150}, 2)}));
  // Both children of a ring overlap the craft together.
  Object("RingA/Part1").transform().SetLocalPosition({0, 0, 0.5f});
  Object("RingB/Part1").transform().SetLocalPosition({0, 0, 0.5f});
  // At 50 units a second from z 0 the craft meets RingA after about 1 s and RingB after about 3 s.
  Object("Player").GetComponent<platform::Rigidbody>()->SetVelocity({0, 0, 50});

  // 1.2 s takes the craft past RingA only. Level 1 starts with two rings to go, so one must
  // remain.
  Run(1.2f);
  EXPECT_EQ(A::_circleCounter, 1);
  EXPECT_FALSE(A::levelFinished);
  EXPECT_EQ(store().GetInt("Coins"), 230);  // one ring reward, craft 0

  Run(2.5f);
  EXPECT_EQ(A::_circleCounter, 0);
  EXPECT_TRUE(A::levelFinished);
  EXPECT_EQ(store().GetInt("chap1LevelsLockImages"), 1);
  EXPECT_EQ(store().GetInt("starl1"), 3);  // the clock is not running here: 100 s left
  EXPECT_FALSE(Find("MiniMapDisplay")->activeSelf());
  EXPECT_EQ(store().GetInt("Coins"), 230 + 230 + 300);  // second ring and the completion bonus
}

TEST_F(ContactRulesTest, TargetsAreNotTakenDuringTheCooldown) {
  Level(2);
  Load(With(World(), {Craft(), Target("CageA", "stunt", {0, 0, 50}, 1), Target("CageB", "stunt", {0, 0, 90}, 1)}));
  Touch("CageA/Part0");
  Touch("CageB/Part0");  // within 0.5 s: ignored
  // The counted cage is gone from the scene by the next frame, so the searches wait for one.
  Frame();
  EXPECT_EQ(A::_stuntConter, 1);
  EXPECT_EQ(Find("CageA"), nullptr);  // rings and cages go with their parent
  EXPECT_NE(Find("CageB"), nullptr);
  EXPECT_EQ(InstructionText(), "Well done, perform next stunt now..");

  // Outlasts the cooldown, so the cage that was ignored before now counts and takes the counter
  // from 1 to 0.
  Run(0.6f);
  Touch("CageB/Part0");
  EXPECT_EQ(A::_stuntConter, 0);
  EXPECT_TRUE(A::levelFinished);
  EXPECT_EQ(store().GetInt("chap1LevelsLockImages"), 2);
}

TEST_F(ContactRulesTest, AfterTheGoalEveryContactGradesTheLevelAgain) {
  Level(1);
  Clock(20);
  Load(With(World(), {Craft(), Target("R1", "RingsCheckPoints"), Target("R2", "RingsCheckPoints"),
                      Target("Tree", "scenery")}));
  Touch("R1");
  Run(1.1f);
  Touch("R2");
  EXPECT_TRUE(A::levelFinished);
  // 20 s left gives one star here and 35 s gives two below, so the later grade replaces the stored
  // one.
  EXPECT_EQ(store().GetInt("starl1"), 1);
  // A later contact with anything runs the star rule with the clock's new time left.
  Clock(35);
  Touch("Tree");
  EXPECT_EQ(store().GetInt("starl1"), 2);
}

TEST_F(ContactRulesTest, MessagesOpenAndCloseThePanelOnTime) {
  Level(7);
  Load(With(World(), {Craft(), Target("S1", "stunt"), Target("S2", "stunt"), Target("S3", "stunt"),
                      Target("S4", "stunt")}));
  // Overrides the 10 that Load set for level 7, so that one contact reaches the message for 6
  // left.
  A::_stuntConter = 7;
  Touch("S1");  // 6 left
  // The text is written at the contact, but the panel opens about 1 s later: still closed at 0.9
  // s, open at 1.1 s, closed again by 7.1 s.
  EXPECT_EQ(InstructionText(), "Well done, You are about to achieve your goal!.");
  Run(0.9f);
  EXPECT_FALSE(Active("Canvas/Panel"));
  Run(0.2f);
  EXPECT_TRUE(Active("Canvas/Panel"));
  Run(6.0f);
  EXPECT_FALSE(Active("Canvas/Panel"));
  // The language is looked up when a message is made, so a change during play affects the next
  // one.
  store().SetString("lang", "zh");
  A::_stuntConter = 4;
  Touch("S2");  // 3 left
  EXPECT_EQ(InstructionText(), "干得好，再收集3个！.");
}

TEST_F(ContactRulesTest, Level6RepeatsTheEngineFaultWarningAfterTheLastStunt) {
  Level(6);
  // Level 6 counts down from 5, so six tunnels leave one to touch after the count has reached
  // zero.
  json tunnels = World();
  for (int i = 0; i < 6; ++i) tunnels.push_back(Target("T" + std::to_string(i), "stunt", {0, 0, 50.0 + i}, 1));
  Load(With(tunnels, {Craft()}));
  for (int i = 0; i < 5; ++i) {
    Touch("T" + std::to_string(i) + "/Part0");
    // Longer than the 0.5 s cooldown, so that each of the five touches counts and T5 is not
    // ignored afterwards.
    Run(0.6f);
  }
  EXPECT_EQ(A::_stuntConter, 0);
  EXPECT_TRUE(Active("Smoke"));
  EXPECT_EQ(Object("Canvas/Landing").GetComponent<platform::Text>()->text, "Please  try  to  land  safely");
  EXPECT_EQ(InstructionText(),
            "There is some technical problem in right engine of the craft, please try to land as soon as possible..");
  // Switched off by hand, so that the next check can pass only if the warning runs again.
  Object("Smoke").SetActive(false);
  Touch("T5/Part0");  // another contact, counter below zero: the warning again
  EXPECT_TRUE(Active("Smoke"));
  // Flying the tunnels does not finish this level; the craft still has to land.
  EXPECT_FALSE(A::levelFinished);
}

// The height that matters is the craft's, not the ring's: the rings stay where they are while the
// craft is moved.
TEST_F(ContactRulesTest, Level8JudgesRingsByHeight) {
  Level(8);
  Load(With(World(), {Craft({}, {0, 699.5, 0}), Target("Mid", "stunt", {0, 0, 50}, 1),
                      Target("High", "stunt", {0, 0, 60}, 1), Target("Low", "stunt", {0, 0, 70}, 1)}));
  EXPECT_EQ(A::_circleCounter, 3);
  Touch("Mid/Part0");  // between 699 and 700: neither counts nor fails
  EXPECT_EQ(A::_circleCounter, 3);
  EXPECT_FALSE(Active("Smoke"));
  EXPECT_NE(Find("Mid"), nullptr);

  Object("Player").transform().SetPosition({0, 720, 0});
  // No time has passed since the touch of Mid, so High can count only if the ignored ring started
  // no cooldown.
  Touch("High/Part0");
  EXPECT_EQ(A::_circleCounter, 2);
  EXPECT_TRUE(Active("Smoke"));
  Frame();
  EXPECT_EQ(Find("High"), nullptr);
  EXPECT_EQ(InstructionText(), "Well done! for getting all the secret informations..");

  Run(0.6f);
  Object("Player").transform().SetPosition({0, 650, 0});
  Touch("Low/Part0");  // too low: the mission is given away
  EXPECT_TRUE(A::infoCrashOfCraft);
  // The crash is flagged at once, but the failure follows after a delay that ends within 1.1 s.
  EXPECT_FALSE(A::levelFailed);
  Run(1.1f);
  EXPECT_TRUE(A::levelFailed);
}

TEST_F(ContactRulesTest, CoinLevelsShareOneRuleAndOneStarKey) {
  for (int level : {10, 40}) {
    SCOPED_TRACE(level);
    // Reopens the store for each round, so that the starl10 read for level 40 is not one left by
    // level 10.
    store().OpenMemory();
    Level(level);
    Clock(70);
    json coins = World();
    for (int i = 0; i < 30; ++i) coins.push_back(Target("C" + std::to_string(i), "stunt"));
    coins.push_back(Craft());
    Load(coins);
    for (int i = 0; i < 30; ++i) {
      EXPECT_FALSE(A::levelFinished);
      Touch("C" + std::to_string(i));
      // Coins come 0.35 s apart, less than the 0.5 s cooldown of the cages, and each one still has
      // to count.
      Run(0.35f);
    }
    // These levels count up from 0. The check before each touch shows that 29 coins do not finish
    // the level and the 30th does.
    EXPECT_EQ(A::_stuntConter, 30);
    EXPECT_TRUE(A::levelFinished);
    // Level 40 stores its stars and its unlock value under the same key and number as level 10; 70
    // s left gives three stars.
    EXPECT_EQ(store().GetInt("starl10"), 3);
    EXPECT_FALSE(store().HasKey("starl40"));
    EXPECT_EQ(store().GetInt("chap1LevelsLockImages"), 10);
  }
}

TEST_F(ContactRulesTest, FuelCanRefillsAndBirdsStopTheCraft) {
  Level(10);
  Load(With(World(), {Craft(), Target("Can", "fuel"), Target("Bird1", "enemy"), Target("Bird2", "enemy")}));
  Object("Canvas/Fuel").GetComponent<platform::Image>()->fillAmount = 0.3f;
  Touch("Can");
  EXPECT_FLOAT_EQ(Object("Canvas/Fuel").GetComponent<platform::Image>()->fillAmount, 1.0f);
  EXPECT_EQ(InstructionText(), "Well done, Now You have 100% Fuel!.");
  Touch("Bird1");
  // A bird fails the level at the contact itself, with no delay to wait out.
  EXPECT_TRUE(A::levelFailed);
  EXPECT_TRUE(A::infoCrashOfCraft);
  // The crash camera stays behind at the scene root.
  ASSERT_NE(Find("CrashCam"), nullptr);
  EXPECT_TRUE(Active("CrashCam"));
  Touch("Bird2");  // no once-guard: the second bird goes as well
  Frame();
  EXPECT_EQ(Find("Bird1"), nullptr);
  EXPECT_EQ(Find("Bird2"), nullptr);
  EXPECT_TRUE(A::levelFailed);
}

TEST_F(ContactRulesTest, ParkingLevelsFinishAfterTheRescueOrAtTheFinish) {
  // Level 27: the single rescue finishes the level 2 s later, without a parking contact.
  Level(27);
  Clock(100);
  Load(With(World(), {Craft(), Target("Boat", "stunt", {0, 0, 50}, 1)}));
  Touch("Boat/Part0");
  EXPECT_EQ(InstructionText(), "Well done, now go and park your craft safely, follow the arrow and pointer");
  // The counter starts at 1 here, so one boat is the whole rescue. The stars and parkingcompletion
  // are stored at once, and only the finish waits.
  EXPECT_EQ(store().GetInt("parkingcompletion"), 1);
  EXPECT_EQ(store().GetInt("starl27"), 3);
  Run(1.9f);
  EXPECT_FALSE(A::levelFinished);
  Run(0.2f);
  EXPECT_TRUE(A::levelFinished);
}

TEST_F(ContactRulesTest, Level28NeedsTheFinishAfterTheRescue) {
  Level(28);
  Clock(45);
  Load(With(World(), {Craft(), Target("Boat", "stunt", {0, 0, 50}, 1), Target("Park", "Finish")}));
  Touch("Park");  // rescue not done yet: nothing
  EXPECT_NE(Find("Park"), nullptr);
  Touch("Boat/Part0");
  // 3 s is past the 2 s after which level 27 finishes by itself, so level 28 is shown to need the
  // parking contact.
  Run(3.0f);
  EXPECT_FALSE(A::levelFinished);
  Touch("Park");
  EXPECT_EQ(store().GetInt("parkinglevels"), 2);
  EXPECT_FALSE(store().HasKey("starl28"));  // 45 s left: between two and three stars
  // The parking contact starts a wait of about 4 s: not finished at 3.9 s, finished at 4.1 s.
  Run(3.9f);
  EXPECT_FALSE(A::levelFinished);
  Run(0.2f);
  EXPECT_TRUE(A::levelFinished);
  EXPECT_EQ(Find("Park"), nullptr);
}

TEST_F(ContactRulesTest, Level3FinishDecidesTheRaceWithSetB) {
  Level(3);
  Clock(12);
  Load(With(World(), {Craft(), Target("Line", "Finish")}));
  Touch("Line");
  EXPECT_TRUE(missions::EnemyCraftRacing::finishtrue);
  EXPECT_TRUE(A::levelFinished);
  EXPECT_EQ(store().GetInt("starl3"), 0);  // 12 s: between two and three stars in set B
  EXPECT_EQ(store().GetInt("chap1LevelsLockImages"), 3);
  EXPECT_EQ(store().GetInt("Coins"), 340);  // the finish bonus
}

TEST_F(ContactRulesTest, RacesIgnoreAFinishAfterAnOpponentAndReplaysKeepTheirStars) {
  Level(15);
  Clock(20);
  missions::WayPointMovmentAI::finishtrue = true;
  Load(With(World(), {Craft(), Target("Line", "Finish")}));
  // Set again after Load, so that the flag is true at the contact whatever loading does to it.
  missions::WayPointMovmentAI::finishtrue = true;  // an opponent is already through
  Touch("Line");
  EXPECT_FALSE(A::levelFinished);
  EXPECT_FALSE(store().HasKey("racelevels"));

  // A replay of race 1 with the category already at 2: the level key and the finish only.
  missions::WayPointMovmentAI::finishtrue = false;
  store().SetInt("racecompletion", 2);
  store().SetInt("starl15", 1);
  Load(With(World(), {Craft(), Target("Line", "Finish")}));
  Run(1.1f);
  Touch("Line");
  EXPECT_TRUE(A::levelFinished);
  EXPECT_TRUE(missions::EnemyCraftRacing::finishtrue);
  EXPECT_EQ(store().GetInt("racelevels"), 1);
  // 20 s left must not replace the one star already stored, and racecompletion stays at 2 with no
  // chapUnlockcounter written.
  EXPECT_EQ(store().GetInt("starl15"), 1);
  EXPECT_EQ(store().GetInt("racecompletion"), 2);
  EXPECT_FALSE(store().HasKey("chapUnlockcounter"));
}

TEST_F(ContactRulesTest, FirstRaceWinRecordsTheCategory) {
  Level(16);
  Clock(16);
  Load(With(World(), {Craft(), Target("Line", "Finish")}));
  Touch("Line");
  // Nothing is stored beforehand here, so the contact also writes racecompletion,
  // chapUnlockcounter and the stars. racelevels gets 1 for level 15 and 2 for level 16.
  EXPECT_EQ(store().GetInt("racelevels"), 2);
  EXPECT_EQ(store().GetInt("racecompletion"), 2);
  EXPECT_EQ(store().GetInt("chapUnlockcounter"), 1);
  EXPECT_EQ(store().GetInt("starl16"), 3);
  EXPECT_TRUE(A::levelFinished);
}

TEST_F(ContactRulesTest, FreeFlightChainsCheckpoints) {
  Level(39);
  // The template is inactive, so its copy has to be switched on as well as moved. The first
  // checkpoint goes to the spot given here, not to a drawn one.
  Load(With(World(), {Craft({{"CheckPointPrefab", "Template"}, {"checkPositionForward", {5, 290, 7}}}),
                      Target("First", "stunt"),
                      {{"name", "Template"}, {"active", false}, {"tag", "stunt"}, {"rotation", {0, 90, 0}}}}));
  Touch("First");
  ASSERT_TRUE(A::InstantiatedObjChckPnt);
  EXPECT_EQ(A::InstantiatedObjChckPnt->transform().position(), (platform::Vector3{5, 290, 7}));
  EXPECT_TRUE(A::InstantiatedObjChckPnt->activeInHierarchy());
  Frame();
  EXPECT_EQ(Find("First"), nullptr);
  // With a live checkpoint, the next spot is drawn anew at height 290 inside the free-flight area.
  const platform::Vector3 next = craft().checkPositionForward;
  EXPECT_EQ(next.y, 290);
  // The spot is drawn at random, so only its range can be checked.
  EXPECT_TRUE(next.x >= -2000 && next.x <= 1999 && next.z >= -1500 && next.z <= 1499);
  EXPECT_FALSE(A::levelFinished);
}

TEST_F(ContactRulesTest, StartSetsTheCountersOfEveryLevel) {
  struct Row {
    int level;
    int* counter;
    int value;
  };
  const Row rows[] = {
      {1, &A::_circleCounter, 2},    {2, &A::_stuntConter, 2},       {4, &A::missileHitCounter, 3},
      {5, &A::_stuntFireWater, 3},   {6, &A::_stuntConter, 5},       {7, &A::_stuntConter, 10},
      {8, &A::_circleCounter, 3},    {9, &A::_parachuteCounter, 0},  {10, &A::_stuntConter, 0},
      {11, &A::missileHitCounter, 2}, {12, &A::missileHitCounter, 3}, {13, &A::missileHitCounter, 4},
      {14, &A::missileHitCounter, 6}, {19, &A::_stuntFireWater, 2},  {20, &A::_stuntFireWater, 4},
      {21, &A::_stuntFireWater, 4},  {22, &A::_stuntFireWater, 4},   {23, &A::_circleCounter, 3},
      {24, &A::_circleCounter, 4},   {25, &A::_circleCounter, 6},    {26, &A::_circleCounter, 7},
      {27, &A::_stuntConter, 1},     {28, &A::_stuntConter, 1},      {29, &A::_stuntConter, 2},
      {30, &A::_stuntConter, 3},     {31, &A::_stuntConter, 10},     {34, &A::_stuntConter, 10},
      {40, &A::_stuntConter, 0},
  };
  // -99 is a value that no row expects, so a row passes only if Load itself wrote the counter. The
  // counters are static, and without this a value left by an earlier row could pass: levels 20 to
  // 22 all expect 4 in the same counter.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    *row.counter = -99;
    Level(row.level);
    Load(With(World(), {Craft()}));
    EXPECT_EQ(*row.counter, row.value);
    EXPECT_EQ(A::_parachuteWasted, 10);
  }
  // A level without a counter of its own leaves them as they were.
  A::_circleCounter = 42;
  Level(3);
  Load(With(World(), {Craft()}));
  EXPECT_EQ(A::_circleCounter, 42);
}

}  // namespace
}  // namespace play::test
