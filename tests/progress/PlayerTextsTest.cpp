/*
 * Checks the texts shown to the player: a sample is compared exactly in both languages, every text
 * named by the level table must exist, and an unknown key must be logged and still give something
 * readable. The tests call PlayerTexts directly, without an engine or a scene. The language is
 * passed to Pick on each read, so no stored setting plays a part here.
 */
#include "progress/PlayerTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "progress/LevelTable.h"

namespace progress {
namespace {

// The texts as the player reads them, character for character: line breaks, leading and
// trailing spaces, colour tags and the Chinese punctuation survive the trip through the file.
TEST(PlayerTexts, ReadExactlyAsTheGameWritesThem) {
  struct Quote {
    const char* key;
    const char* en;
    const char* zh;
  };
  // Spacing can differ between the languages: the Chinese balloon text starts with a space and the
  // English one does not. The last entry has the same English text in both columns, so Chinese
  // players read it in English.
  const Quote quotes[] = {
      {"reward_check_point", "Check Point \n 50 $", "检查点 \n 50 $"},
      {"reward_keep_it_up", " Keep it Up \n 200 $", " 坚持下去 \n 200 $"},
      {"reward_balloon", "Balloon \n 150 $", " 气球 \n 150 $"},
      {"message_engine_fault",
       "There is some technical problem in right engine of the craft, please try to land as soon as possible..",
       "飞机右引擎出现损坏，请尽快着陆。。"},
      {"label_land_safely", "Please  try  to  land  safely", "请尽量安全着陆"},
      {"label_experience", "      EXPERIENCE : ", "      经验 : "},
      {"notice_coins_grab", "You can now play<color=yellow> Coins Grab mode</color>, go to menu",
       "You can now play<color=yellow> Coins Grab mode</color>, go to menu"},
  };
  // Opened before the first lookup of this test, so that anything logged by the lookups below is
  // caught.
  platform::LogCapture log;
  for (const Quote& q : quotes) {
    SCOPED_TRACE(q.key);
    EXPECT_EQ(PlayerTexts::Get(q.key).Pick("en"), q.en);
    EXPECT_EQ(PlayerTexts::Get(q.key).Pick("zh"), q.zh);
  }
  EXPECT_EQ(log.Text(), "") << "the file loads without a fault";
}

// Every text the level table names is in the file.
TEST(PlayerTexts, HoldEveryTextTheLevelTableNames) {
  std::vector<TextKey> named;
  for (const LevelRow& row : LevelTable::Rows()) {
    named.push_back(row.briefing);
    named.push_back(row.followUpMessage);
    // The hint of a row and the text of a step are optional, so they are read only when set.
    if (row.hint) named.push_back(row.hint->text);
    for (const HintStep& step : row.extraHints) {
      if (step.text) named.push_back(*step.text);
    }
    for (const TargetRule& rule : row.targets) {
      named.insert(named.end(), {rule.reward, rule.note, rule.doneNote});
      for (const CounterMessage& message : rule.messages) named.push_back(message.text);
    }
  }
  for (const TextKey& text : named) {
    // Fields are gathered above without a check, and an empty one means the row names no text
    // there.
    if (text.empty()) continue;
    EXPECT_TRUE(PlayerTexts::Has(text.key)) << text.key;
  }
}

// Get falls back to the key in whatever language is picked. Has is asked after Get to show that
// the failed lookup did not add the key.
TEST(PlayerTexts, AnUnknownKeyIsReportedAndReadsAsItself) {
  platform::LogCapture log;
  EXPECT_EQ(PlayerTexts::Get("no_such_text").Pick("zh"), "no_such_text");
  EXPECT_TRUE(log.Contains("no_such_text")) << log.Text();
  EXPECT_FALSE(PlayerTexts::Has("no_such_text"));
}

}  // namespace
}  // namespace progress
