/*
 * Feeds short texts to TextTable::Parse and checks both the entries it returns and the messages it
 * logs. A line reads key=Chinese=English, and entries come back in line order. A bad line costs
 * only itself: it is logged under the name given as second argument, with a line number counted
 * from 1, and parsing goes on.
 */
#include "progress/TextTable.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace progress {
namespace {

TEST(TextTable, ReadsKeyChineseEnglishAndIgnoresFurtherFields) {
  const auto entries = TextTable::Parse("play=开始=Play\nmore=多=More=ignored=too\n", "My/lang");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].key, "play");
  EXPECT_EQ(entries[0].chinese, "开始");
  EXPECT_EQ(entries[0].english, "Play");
  EXPECT_EQ(entries[1].english, "More");
}

TEST(TextTable, AnEscapedEqualsSignIsPartOfTheText) {
  // The parser sees \= here, drops the backslash and does not split there; a plain = would end the
  // Chinese text at "<color".
  const auto entries = TextTable::Parse("tip=<color\\=yellow>高</color>=<color\\=yellow>high</color>\n", "My/texts");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].chinese, "<color=yellow>高</color>");
  EXPECT_EQ(entries[0].english, "<color=yellow>high</color>");
}

TEST(TextTable, ReportsShortLinesAndRepeatedKeysWithFileAndLineAndLoadsTheRest) {
  platform::LogCapture log;
  const auto entries = TextTable::Parse(
      "first=一=One\n"
      "broken=只有中文\n"
      "\n"
      "first=重复=Again\n"
      "alone\n"
      "last=最后=Last",
      "content/My/lang.txt");

  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].key, "first");
  EXPECT_EQ(entries[0].english, "One");  // the first definition wins
  EXPECT_EQ(entries[1].key, "last");
  EXPECT_TRUE(log.Contains("content/My/lang.txt:2:")) << log.Text();
  EXPECT_TRUE(log.Contains("content/My/lang.txt:4: repeated key \"first\" (first defined on line 1)")) << log.Text();
  EXPECT_TRUE(log.Contains("content/My/lang.txt:5:")) << log.Text();
  EXPECT_FALSE(log.Contains(":3:")) << "an empty line is no fault";
  EXPECT_FALSE(log.Contains(":6:")) << log.Text();
}

TEST(TextTable, KeepsLineBreakMarksAndWarnsOnceAboutCarriageReturns) {
  platform::LogCapture log;
  const auto entries = TextTable::Parse("\xEF\xBB\xBFtwo=第一@@第二=One@@Two\r\nnext=下=Next\r\n", "t");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].key, "two") << "a byte-order mark is not part of the first key";
  EXPECT_EQ(entries[0].chinese, "第一@@第二");
  // Only \n ends a line, so the \r stays in the last field.
  EXPECT_EQ(entries[0].english, "One@@Two\r");
  EXPECT_TRUE(log.Contains("t:1: line ends in a carriage return")) << log.Text();
  EXPECT_FALSE(log.Contains("t:2:")) << log.Text();
}

}  // namespace
}  // namespace progress
