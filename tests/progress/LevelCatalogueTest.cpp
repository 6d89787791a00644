/*
 * Pins down the level catalogue: the texts in both languages, the star labels, the time limits,
 * the category keys and the rain setting. The tests look levels up by number and compare them with
 * tables written out here, so a change to the catalogue data has to be matched in these tables.
 * Lookups outside the range return null, and pointers are checked before use where a loop or table
 * supplies the number. The rain test also ties each level to its sky preset, as both hold the same
 * setting.
 */
#include "progress/LevelCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "progress/SkyPresets.h"

namespace progress {
namespace {

// Selects which of a level's two texts a quote refers to; briefings are always present, while
// hints are optional.
enum class Text { Briefing, Hint };

// One expected text in both languages. The strings are compared exactly, so spelling, spacing and
// punctuation are part of the expectation and must not be tidied.
struct QuotedText {
  int level;
  Text which;
  const char* en;
  const char* zh;
};

// The texts most easily damaged by retyping: trailing spaces, doubled spaces, colour tags,
// doubled and missing punctuation, and the misspellings players know.
const QuotedText kQuotes[] = {
    {3, Text::Briefing, "Race Competition between you and one other pilot try to hit the finish line first, follow the Arrow and pointer on screen. ",
     "你和另一名飞行员之间的比赛。试着先到达终点线，跟随屏幕上的箭头和指针。"},
    {8, Text::Briefing, "Task is to get informations about enemies, this is full of risk, hieght level should be <color=yellow>700ft+</color>, if you were in trouble, you can jump but try to jump in plane area.",
     "任务是获取关于敌人的信息，这是充满风险的，高度应该是<color=yellow>700英寸+</color>，如果你遇到麻烦，你可以跳，但要尝试在平面区域内跳"},
    {11, Text::Briefing, "Try to destroy some boats of enemy,  they are going to smuggle weapons. Press missile fire button when you hear the alarm sound, follow the Arrow and pointer on screen",
     "试图摧毁敌人的一些船只，他们将走私武器。当听到警报声时，按下导弹发射按钮，按照屏幕上的箭头和指针操作"},
    {18, Text::Briefing, "Go and Find The Finish Flag To defeat you oponent racer crafts, hit the finish line first if you want to earn, follow these Checkpoints, follow the Arrow or pointer on screen for direction. ",
     "去寻找终点标志，打败你的oponent racer crafts，如果你想赢钱，先到达终点线，遵循这些检查点，按照屏幕上的箭头或指针指示方向。"},
    {27, Text::Briefing, "Taks is to rescue boat and then park the craft safely, follow the instructions and arrow",
     "Tks是救援船，然后安全停放船只，按照指示和箭头操作"},
    {40, Text::Briefing, "Welcome, it is Coins Collection mode, try to get more and more coins to buy new crafts",
     "欢迎，这是金币收集模式，尝试获得越来越多的金币来购买新工艺品"},
    {3, Text::Hint, "Go faster. Don't let your oponents reach the finish line before you!.",
     "快点。不要让你的对手在你之前到达终点线！."},
    {5, Text::Hint, "You need to extanguish fire there at the place of incident!.", "你需要在事发地点救火！."},
    {13, Text::Hint, "Shot down the boats before they occupy the airport!.", "在他们占领机场之前击落他们！"},
    {15, Text::Hint, "Go faster. Don't let your oponents reach the finish line before you!.",
     "快点。不要让你的对手在你之前到达终点线！"},
    {17, Text::Hint, "Go faster. Don't let your oponents reach the finish line before you!!.",
     "快点。不要让你的对手在你之前到达终点线！！"},
    {19, Text::Hint, "You need to extanguish fire there at the place of incident!.", "你需要在事发地点救火！"},
    {33, Text::Hint, "Follow the checkpoints and amuse the spectators by winning competition of calligraphy in the air!.",
     "跟随检查站，通过在空中赢得特技比赛来娱乐观众！"},
};

TEST(LevelCatalogue, TextsMatchTheirQuotesInBothLanguages) {
  for (const QuotedText& quote : kQuotes) {
    SCOPED_TRACE("level " + std::to_string(quote.level));
    const LevelInfo* level = LevelCatalogue::Find(quote.level);
    // A missing level ends the test here, since the lines below dereference the pointer.
    ASSERT_NE(level, nullptr);
    TextPair text;
    if (quote.which == Text::Briefing) {
      text = level->briefing;
    } else {
      // The hint is an optional value, so its presence is asserted before it is read.
      ASSERT_TRUE(level->hint.has_value());
      text = level->hint->text;
    }
    EXPECT_EQ(text.Pick("en"), quote.en);
    EXPECT_EQ(text.Pick("zh"), quote.zh);
  }
}

// In English, level 3 ends its label with the word seconds and level 34 does not, while the
// Chinese wording has the same form for both. The middle argument is the number of stars: level 3
// allows 0:30 for three stars and 0:50 for two.
TEST(LevelCatalogue, StarLabelsAddSecondsInEnglishForLevel3Only) {
  const LevelInfo& level3 = *LevelCatalogue::Find(3);
  EXPECT_EQ(LevelCatalogue::StarLabel(level3, 3, "en"), "Complete this level with in 0:30 seconds");
  EXPECT_EQ(LevelCatalogue::StarLabel(level3, 2, "en"), "Complete this level with in 0:50 seconds");
  EXPECT_EQ(LevelCatalogue::StarLabel(level3, 3, "zh"), "在 0:30 内完成此关卡");
  EXPECT_EQ(LevelCatalogue::StarLabel(level3, 2, "zh"), "在 0:50 内完成此关卡");

  const LevelInfo& level34 = *LevelCatalogue::Find(34);
  EXPECT_EQ(LevelCatalogue::StarLabel(level34, 3, "en"), "Complete this level with in 4:55");
  // Upper-case ZH gives the English label, so the language code is matched exactly here too.
  EXPECT_EQ(LevelCatalogue::StarLabel(level34, 2, "ZH"), "Complete this level with in 5:25");
  EXPECT_EQ(LevelCatalogue::StarLabel(level34, 2, "zh"), "在 5:25 内完成此关卡");
}

TEST(LevelCatalogue, OnlyLevelsOneToFortyExistAndTheOpenModesHaveNoClock) {
  EXPECT_EQ(LevelCatalogue::Find(0), nullptr);
  EXPECT_EQ(LevelCatalogue::Find(41), nullptr);
  // The category lookup is checked below the range as well; it returns null for a negative number.
  EXPECT_EQ(LevelCatalogue::CategoryOf(-1), nullptr);
  for (int n = 1; n <= 40; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelInfo* level = LevelCatalogue::Find(n);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->number, n);
    // Levels 39 and 40, free flight and coin collecting, have no time limit. The next line expects
    // a hint for every level but the first.
    EXPECT_EQ(level->timeLimit.has_value(), n <= 38);
    EXPECT_EQ(level->hint.has_value(), n != 1);
    // Looks the category up from the level and then asks it for the same level, so the two
    // directions have to agree.
    EXPECT_TRUE(LevelCatalogue::CategoryOf(n)->Contains(n));
  }
  // Limits are in seconds: 130 is 2:10 and 450 is 7:30.
  EXPECT_FLOAT_EQ(*LevelCatalogue::Find(8)->timeLimit, 130.0f);
  EXPECT_FLOAT_EQ(*LevelCatalogue::Find(38)->timeLimit, 450.0f);
}

TEST(LevelCatalogue, CategoriesKnowTheirKeysAndLevels) {
  // The expected order, first level and two storage keys of one crazy mode category.
  struct Expected {
    LevelCategory category;
    int first;
    const char* levels;
    const char* completion;
  };
  const Expected expected[] = {
      {LevelCategory::Destroy, 11, "destroylevels", "destroycompletion"},
      {LevelCategory::Race, 15, "racelevels", "racecompletion"},
      {LevelCategory::Rescue, 19, "waterrescue", "waterrescuecompletion"},
      {LevelCategory::Stunt, 23, "stuntlevels", "stuntcompletion"},
      {LevelCategory::Parking, 27, "parkinglevels", "parkingcompletion"},
      {LevelCategory::Calligraphy, 31, "calligraphylevels", "calligraphycompletion"},
      {LevelCategory::Balloon, 35, "balloonlevels", "ballooncompletion"},
  };
  const auto crazy = LevelCatalogue::CrazyModeCategories();
  // The sizes must match before the loop, because one index runs over both lists.
  ASSERT_EQ(crazy.size(), std::size(expected));
  for (std::size_t i = 0; i < crazy.size(); ++i) {
    SCOPED_TRACE(expected[i].levels);
    EXPECT_EQ(crazy[i].category, expected[i].category);
    // Positions within a category count from 1, so Level(4) is the first level plus 3: for
    // Destroy, 11 gives 14.
    EXPECT_EQ(crazy[i].Level(1), expected[i].first);
    EXPECT_EQ(crazy[i].Level(4), expected[i].first + 3);
    EXPECT_EQ(crazy[i].levelsKey, expected[i].levels);
    EXPECT_EQ(crazy[i].completionKey, expected[i].completion);
    // The fourth level must still map to the same category, which checks the upper edge of each
    // block of four.
    EXPECT_EQ(LevelCatalogue::CategoryOf(expected[i].first + 3)->category, expected[i].category);
  }
  // The remaining categories are checked singly because they are not part of the crazy mode list.
  // Level 10 is the last story level before Destroy begins at 11.
  EXPECT_EQ(LevelCatalogue::Category(LevelCategory::Story).levelsKey, "chap1LevelsLockImages");
  EXPECT_EQ(LevelCatalogue::CategoryOf(10)->category, LevelCategory::Story);
  EXPECT_EQ(LevelCatalogue::CategoryOf(39)->category, LevelCategory::FreeFlight);
  EXPECT_EQ(LevelCatalogue::CategoryOf(40)->category, LevelCategory::CoinsGrab);
}

TEST(LevelCatalogue, RainStaysOnlyInTheLevelsThatKeepIt) {
  // The 17 levels that keep rain; the other 23 must have rainOff set.
  const std::set<int> keepRain = {2, 4, 5, 8, 10, 12, 14, 15, 18, 23, 24, 25, 28, 35, 36, 37, 40};
  for (int n = 1; n <= 40; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelInfo& level = *LevelCatalogue::Find(n);
    EXPECT_EQ(level.rainOff, !keepRain.contains(n));
    // The level's sky preset agrees with it.
    EXPECT_EQ(SkyPresets::Find(level.skyPreset)->rainOff, level.rainOff);
  }
}

}  // namespace
}  // namespace progress
