#include "missions/CoinsCollection.h"

#include <gtest/gtest.h>

#include "tests/play/PlayTestScene.h"

namespace missions {
namespace {

using play::AllCraftCollisionControls;
using play::test::json;

TEST(RingRewardTest, ByLevelAndCraft) {
  struct Case {
    int level, craft, coins;
  };
  const Case cases[] = {{5, 4, 230},   {5, 5, 260},  {1, 0, 230},  {10, 11, 260}, {12, 4, 270}, {18, 5, 320},
                        {23, 6, 330},  {30, 7, 390}, {31, 8, 360}, {38, 9, 420},  {40, 11, 550}, {40, 10, 0},
                        {39, 12, 550}, {20, 11, 0},  {19, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(CoinsCollection::RingReward(c.level, c.craft), c.coins) << c.level << " " << c.craft;
}

class CoinsCollectionTest : public play::test::PlayTestScene {
 protected:
  void Start(int level, int craft = 0) {
    store().SetInt("LevelNoOpen", level);
    store().SetInt("PlaneInUse", craft);
    store().SetInt("Coins", 1000);
    Load({{{"name", "Player"}, {"tag", "Player"}, {"components", {{{"type", "BoxCollider"}}, {{"type", "CoinsCollection"}}}}},
          play::test::Target("Ring", "RingsCheckPoints"), play::test::Target("Cage", "stunt"),
          play::test::Target("Line", "Finish"), play::test::Target("Tree", "scenery")});
  }
  int paid() { return store().GetInt("Coins") - 1000; }
};

TEST_F(CoinsCollectionTest, RingsWaitForTheCooldownButStuntsDoNot) {
  Start(2, 5);
  AllCraftCollisionControls::_stuntConter = 2;
  Touch("Ring");
  EXPECT_EQ(paid(), 260);
  Run(0.2f);
  Touch("Cage");  // a stunt pays within the same second
  EXPECT_EQ(paid(), 520);
  Touch("Ring");  // a ring does not
  EXPECT_EQ(paid(), 520);
  Run(1.0f);
  Touch("Ring");
  EXPECT_EQ(paid(), 780);
}

TEST_F(CoinsCollectionTest, CompletionBonusRepeatsOncePerCooldown) {
  Start(1);
  AllCraftCollisionControls::_circleCounter = 0;  // both rings flown
  Touch("Tree");
  EXPECT_EQ(paid(), 300);
  Run(0.5f);
  Touch("Tree");
  EXPECT_EQ(paid(), 300);
  Run(0.6f);
  Touch("Tree");
  EXPECT_EQ(paid(), 600);
}

TEST_F(CoinsCollectionTest, BonusConditionsByLevel) {
  struct Case {
    int level;
    const char* contact;
    int bonus;
  };
  const Case cases[] = {{3, "Line", 340},  {3, "Tree", 0},    {16, "Line", 320}, {4, "Line", 0},
                        {22, "Tree", 0},   {40, "Tree", 0},   {39, "Tree", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Start(c.level);
    EnemyCraftRacing::finishtrue = true;  // the opponent has won: the bonus is paid all the same
    Touch(c.contact);
    EXPECT_EQ(paid(), c.bonus);
  }
  // Level 6 pays only once the landing has finished the level.
  Start(6);
  AllCraftCollisionControls::_stuntConter = 0;
  Touch("Tree");
  EXPECT_EQ(paid(), 0);
  Run(1.1f);
  AllCraftCollisionControls::levelFinished = true;
  Touch("Tree");
  EXPECT_EQ(paid(), 310);
}

TEST_F(CoinsCollectionTest, RescueLevelsPayNothingPerRing) {
  Start(21, 11);
  Touch("Ring");
  Touch("Cage");
  EXPECT_EQ(paid(), 0);
}

// The contact that reaches the goal pays the completion bonus whether the payments come before or
// after the contact rules on the craft: the rules apply the contact first either way.
class CompletionBonusOrderTest : public play::test::PlayTestScene, public ::testing::WithParamInterface<bool> {};

TEST_P(CompletionBonusOrderTest, TheGoalContactPaysTheBonus) {
  struct Case {
    int level;
    const char* tag;
    int children;  // cages are a parent with trigger children
    int paid;
  };
  for (const Case& c : {Case{1, "RingsCheckPoints", 0, 2 * 230 + 300}, Case{2, "stunt", 2, 2 * 230 + 350}}) {
    SCOPED_TRACE(c.level);
    SetUp();
    store().SetInt("LevelNoOpen", c.level);
    store().SetInt("PlaneInUse", 0);
    json craft = play::test::Craft();
    json& components = craft["components"];
    if (GetParam()) std::swap(components[3], components[4]);  // CoinsCollection before the rules
    ASSERT_EQ(components[GetParam() ? 3 : 4]["type"], "CoinsCollection");
    Load(play::test::With(play::test::World(), {craft, play::test::Target("A", c.tag, {0, 0, 50}, c.children),
                                                play::test::Target("B", c.tag, {0, 0, 90}, c.children)}));
    Touch(c.children ? "A/Part0" : "A");
    Run(1.6f);
    Touch(c.children ? "B/Part0" : "B");
    EXPECT_TRUE(AllCraftCollisionControls::levelFinished);
    EXPECT_EQ(store().GetInt("Coins"), c.paid);
  }
}

INSTANTIATE_TEST_SUITE_P(ComponentOrder, CompletionBonusOrderTest, ::testing::Bool());

}  // namespace
}  // namespace missions
