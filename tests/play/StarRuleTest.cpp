/*
 * Calls the star, insignia and level progress rules directly, without an engine or a scene, and
 * compares the results with tables. The star and progress rules work on a count passed in by the
 * caller and on saved keys, so these tests check the two separately. The in-memory store is
 * reopened before each such test, which makes the presence of a key proof that the rule wrote it.
 */
#include "play/StarRule.h"

#include <gtest/gtest.h>

#include "play/LevelProgress.h"
#include "play/RankInsignia.h"
#include "platform/store/SaveStore.h"

namespace play {
namespace {

// The stored count is only handed to the rule and is not put in the store first, so `written`
// tells whether the call itself created the key.
struct StarCase {
  const char* set;
  int stored;
  float t;
  int expected;  // the count afterwards
  bool written;
};

class StarRuleTest : public ::testing::TestWithParam<StarCase> {
 protected:
  void SetUp() override { platform::SaveStore::Get().OpenMemory(); }
};

TEST_P(StarRuleTest, GrowsTheStoredCountByTimeLeft) {
  const StarCase& c = GetParam();
  // Comparing through string_view compares the text; two plain char pointers would be compared by
  // address. A name other than "A" selects set B.
  const StarRule::Thresholds& set = std::string_view(c.set) == "A" ? StarRule::A : StarRule::B;
  int stars = c.stored;
  StarRule::ApplyToLevel(7, stars, c.t, set);
  EXPECT_EQ(stars, c.expected);
  EXPECT_EQ(platform::SaveStore::Get().HasKey("starl7"), c.written);
  if (c.written) {
    EXPECT_EQ(platform::SaveStore::Get().GetInt("starl7"), c.expected);
  }
}

// The bands have gaps: in set A 40 gives two stars, 45 and 59.9 give none and 60 gives three. An
// equal count is written again, as B with 2 stored and 10 left shows, while a lower result leaves
// the key alone.
INSTANTIATE_TEST_SUITE_P(Tables, StarRuleTest,
                         ::testing::Values(
                             // Set A from a fresh level.
                             StarCase{"A", 0, 29.9f, 1, true}, StarCase{"A", 0, 30, 2, true},
                             StarCase{"A", 0, 40, 2, true}, StarCase{"A", 0, 45, 0, false},
                             StarCase{"A", 0, 59.9f, 0, false}, StarCase{"A", 0, 60, 3, true},
                             // Never lower; improve on a replay.
                             StarCase{"A", 3, 35, 3, false}, StarCase{"A", 2, 10, 2, false},
                             StarCase{"A", 1, 35, 2, true}, StarCase{"A", 2, 75, 3, true},
                             StarCase{"A", 4, 75, 4, false},
                             // Set B.
                             StarCase{"B", 0, 4.9f, 1, true}, StarCase{"B", 0, 5, 2, true},
                             StarCase{"B", 2, 10, 2, true}, StarCase{"B", 0, 12, 0, false},
                             StarCase{"B", 1, 15, 3, true}, StarCase{"B", 3, 2, 3, false}));

// The table is indexed by rank. Rank 4 alone has insignia 1; from there to rank 40 the value is
// (rank + 3) / 4 in whole numbers, so 13 gives 4. Ranks below 4, 41 and negative ones give 0.
TEST(RankInsigniaTest, EveryFourRanksEarnTheNextInsignia) {
  const int expected[] = {0, 0, 0, 0, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5,
                          6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 9, 10, 10, 10, 10, 0};
  for (int rank = 0; rank <= 41; ++rank) EXPECT_EQ(RankInsignia::ForRank(rank), expected[rank]) << "rank " << rank;
  EXPECT_EQ(RankInsignia::ForRank(-3), 0);
}

class LevelProgressTest : public ::testing::Test {
 protected:
  void SetUp() override { store().OpenMemory(); }
  platform::SaveStore& store() { return platform::SaveStore::Get(); }
};

TEST_F(LevelProgressTest, StoryCounterOnlyRises) {
  int copy = 5;
  // The store is still empty here, so it is the passed copy, 5, that holds back the lower 3.
  LevelProgress::Story(copy, 3);
  EXPECT_FALSE(store().HasKey("chap1LevelsLockImages"));
  EXPECT_EQ(copy, 5);
  LevelProgress::Story(copy, 6);
  EXPECT_EQ(store().GetInt("chap1LevelsLockImages"), 6);
  EXPECT_EQ(copy, 6);
}

TEST_F(LevelProgressTest, CategoryWritesUpwardAndCountsTheChapterWithTheCompletionOnly) {
  // A first completion of stunt level 2 writes both keys and counts the chapter once, however
  // often the goal check repeats it within the level.
  LevelProgress::CategoryLevel(LevelProgress::stunt, 1, 1, 4, 2);
  // The same 4 is passed again, so the counter is 4 + 1 = 5 both times and does not climb to 6.
  LevelProgress::CategoryLevel(LevelProgress::stunt, 1, 1, 4, 2);
  EXPECT_EQ(store().GetInt("stuntlevels"), 2);
  EXPECT_EQ(store().GetInt("stuntcompletion"), 2);
  EXPECT_EQ(store().GetInt("chapUnlockcounter"), 5);

  // Completion already beyond the level: neither completion nor chapter counter move.
  store().OpenMemory();
  LevelProgress::CategoryLevel(LevelProgress::parking, 3, 3, 7, 1);
  EXPECT_FALSE(store().HasKey("parkinglevels"));
  EXPECT_FALSE(store().HasKey("parkingcompletion"));
  EXPECT_FALSE(store().HasKey("chapUnlockcounter"));

  // The chapter counter stops at its bound (calligraphy level 1: 1 + 19).
  store().OpenMemory();
  LevelProgress::CategoryLevel(LevelProgress::calligraphy, 0, 0, 21, 1);
  EXPECT_EQ(store().GetInt("calligraphycompletion"), 1);
  EXPECT_FALSE(store().HasKey("chapUnlockcounter"));
  // The bound itself still counts: 20 passed in becomes 21, while 21 above wrote nothing.
  LevelProgress::CategoryLevel(LevelProgress::calligraphy, 0, 0, 20, 1);
  EXPECT_EQ(store().GetInt("chapUnlockcounter"), 21);
}

}  // namespace
}  // namespace play
