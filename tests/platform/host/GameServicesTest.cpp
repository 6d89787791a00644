// The desktop's game-services platform: sign-in, the achievement and leaderboard rules, and its
// records in the save file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/host/LocalGameServices.h"
#include "platform/store/SaveStore.h"
#include "tests/platform/store/StoreTestFiles.h"

using namespace platform;
using Result = GameServices::Result;

namespace {

// Records how a request ended. The starting values are those of a failure, so a completion that
// never ran can't pass for a success; called tells it apart from a real refusal.
struct Answer {
  bool called = false;
  bool ok = false;
  Result result = Result::ScoreSubmitFailed;
  // The completion writes through this pointer, so the Answer has to stay in place until it has
  // run. Score and Progress return theirs by value, which works because the services answer before
  // the report call returns.
  GameServices::Done done() {
    return [this](bool success, Result r) {
      called = true;
      ok = success;
      result = r;
    };
  }
};

class LocalServices : public ::testing::Test {
 protected:
  void SetUp() override {
    store.OpenMemory();
    // The clock reads now at the time of asking, so a test moves time by changing the field.
    services.clock = [this] { return now; };
  }
  Answer Score(long long score, const char* board = "HighScore") {
    Answer a;
    services.ReportScore(board, score, a.done());
    return a;
  }
  Answer Progress(const char* id, double percent) {
    Answer a;
    services.ReportProgress(id, percent, a.done());
    return a;
  }
  std::vector<long long> Board() {
    std::vector<long long> scores;
    for (const auto& s : services.Scores("HighScore")) scores.push_back(s.score);
    return scores;
  }

  SaveStore store;
  // Declared after store because members are built in order and the constructor is handed it. The
  // store is opened only later, in SetUp.
  LocalGameServices services{{"BeginnerRider", "StuntRider", "CrazyRider"}, {"HighScore"}, store};
  std::int64_t now = 1767225600;
};

// A report made while signed out is refused and not kept for later: after signing in, the board
// holds only the new 1, not the earlier 5.
TEST_F(LocalServices, NothingIsSubmittedBeforeSignIn) {
  EXPECT_FALSE(services.IsSignedIn());
  const Answer score = Score(5);
  EXPECT_TRUE(score.called);
  EXPECT_FALSE(score.ok);
  EXPECT_EQ(score.result, Result::NotLoggedIn);
  EXPECT_EQ(Progress("StuntRider", 100).result, Result::NotLoggedIn);
  EXPECT_TRUE(Board().empty());
  EXPECT_FALSE(services.AchievementState("StuntRider").unlocked);

  bool signedIn = false;
  services.SignIn([&](bool ok) { signedIn = ok; });
  EXPECT_TRUE(signedIn);
  EXPECT_TRUE(services.IsSignedIn());
  EXPECT_EQ(store.GetServiceRecord("signedIn"), "1");
  services.ReportScore("HighScore", 1, nullptr);  // a null completion is allowed
  EXPECT_EQ(Board(), std::vector<long long>{1});
}

TEST_F(LocalServices, TheBoardKeepsTheTenBestRunsBestFirstAndTheEarlierOfEqualScoresAhead) {
  services.SignIn(nullptr);
  // Eleven runs for ten places. The 0 comes fifth and holds a place until the last run, 8, pushes
  // it out.
  const long long runs[] = {4, 9, 2, 9, 0, 7, 1, 3, 5, 6, 8};
  for (long long run : runs) {
    now += 60;
    const Answer a = Score(run);
    EXPECT_TRUE(a.ok) << run;
    EXPECT_EQ(a.result, Result::Success) << run;
  }
  EXPECT_EQ(Board(), (std::vector<long long>{9, 9, 8, 7, 6, 5, 4, 3, 2, 1})) << "0 fell off";
  const auto scores = services.Scores("HighScore");
  EXPECT_LT(scores[0].madeAt, scores[1].madeAt) << "the first 9 stays ahead of the second";
  // The first 9 is the second run, and the clock moves 60 seconds before a run is reported, hence
  // two steps.
  EXPECT_EQ(scores[0].madeAt, 1767225600 + 2 * 60);

  // A run below the tenth place is accepted and leaves the board as it is; the best never drops.
  EXPECT_EQ(Score(0).result, Result::Success);
  EXPECT_EQ(Board().front(), 9);
  EXPECT_EQ(Board().back(), 1);
  now += 60;
  EXPECT_EQ(Score(12).result, Result::Success);
  // The 12 enters at the top, so the 1 in tenth place drops out.
  EXPECT_EQ(Board(), (std::vector<long long>{12, 9, 9, 8, 7, 6, 5, 4, 3, 2}));
}

TEST_F(LocalServices, RefusesWhatTheGameDoesNotHave) {
  services.SignIn(nullptr);
  // The reports are made while this array is being filled, so the loop only reads finished
  // answers. Not-a-number needs its own case because comparisons with it are false, so it can slip
  // past a plain range check.
  struct Case {
    const char* what;
    Answer answer;
    Result expected;
  } cases[] = {
      {"negative score", Score(-1), Result::ScoreSubmitFailed},
      {"unknown board", Score(10, "Fastest"), Result::ScoreSubmitFailed},
      {"unknown achievement", Progress("SkyKing", 100), Result::AchievementSubmitFailed},
      {"no percent", Progress("StuntRider", std::nan("")), Result::AchievementSubmitFailed},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.answer.called) << c.what;
    EXPECT_FALSE(c.answer.ok) << c.what;
    EXPECT_EQ(c.answer.result, c.expected) << c.what;
  }
  EXPECT_TRUE(Board().empty());
}

// Progress keeps the highest percent seen: 40 then 10 stays 40, though the lower report still
// succeeds. Once unlocked, another report is answered with its own result and ok false, and the
// unlock time doesn't move.
TEST_F(LocalServices, AchievementProgressOnlyGrowsAndUnlocksOnceAtAHundred) {
  services.SignIn(nullptr);
  EXPECT_EQ(Progress("CrazyRider", 40).result, Result::Success);
  EXPECT_EQ(Progress("CrazyRider", 10).result, Result::Success);
  EXPECT_DOUBLE_EQ(services.AchievementState("CrazyRider").percent, 40) << "progress never goes back";
  EXPECT_FALSE(services.AchievementState("CrazyRider").unlocked);

  now = 1767300000;
  EXPECT_EQ(Progress("CrazyRider", 250).result, Result::Success) << "more than 100 counts as 100";
  auto state = services.AchievementState("CrazyRider");
  EXPECT_TRUE(state.unlocked);
  EXPECT_EQ(state.unlockedAt, 1767300000);

  now += 500;
  const Answer again = Progress("CrazyRider", 100);
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(again.result, Result::AchievementAlreadySubmitted);
  EXPECT_EQ(services.AchievementState("CrazyRider").unlockedAt, 1767300000) << "the first unlock's time stays";
  EXPECT_FALSE(services.AchievementState("StuntRider").unlocked);
}

TEST_F(LocalServices, RecordsEditedByHandReadAsMissingOrPutBackInOrder) {
  store.SetServiceRecord("achievement.StuntRider", "lots");
  // Entries are split at semicolons and need two numbers. Here x and the lone 5 are skipped, and
  // the remaining 3 and 9 are put back best first. Reading works without signing in.
  store.SetServiceRecord("leaderboard.HighScore", "3 100;x;9 200;5");
  EXPECT_FALSE(services.AchievementState("StuntRider").unlocked);
  EXPECT_EQ(Board(), (std::vector<long long>{9, 3}));
}

TEST(LocalServicesFile, WhatThePlayerEarnedIsThereAfterARestart) {
  store_test::TempDir dir;
  const std::string path = dir.File("save.db");
  {
    // This block plays the first run of the game. Leaving it destroys the services and then the
    // store, before the same file is opened again below.
    SaveStore store;
    ASSERT_TRUE(store.OpenFile(path));
    store.SetInt("Coins", 40);
    LocalGameServices services({"StuntRider"}, {"HighScore"}, store);
    services.SignIn(nullptr);
    services.ReportProgress("StuntRider", 100, nullptr);
    services.ReportScore("HighScore", 6, nullptr);
  }
  SaveStore store;
  ASSERT_TRUE(store.OpenFile(path));
  LocalGameServices services({"StuntRider"}, {"HighScore"}, store);
  EXPECT_TRUE(services.IsSignedIn());
  EXPECT_TRUE(services.AchievementState("StuntRider").unlocked);
  ASSERT_EQ(services.Scores("HighScore").size(), 1u);
  EXPECT_EQ(services.Scores("HighScore")[0].score, 6);
  EXPECT_EQ(store.GetInt("Coins"), 40);
  // Service records are kept apart from the game's own values, so the sign-in record doesn't show
  // up as an integer of the same name.
  EXPECT_EQ(store.GetInt("signedIn"), 0);
}

TEST(LocalServicesScreens, OpenThroughThePresenterThatRegisteredLast) {
  SaveStore store;
  store.OpenMemory();
  LocalGameServices services({}, {}, store);
  std::vector<LocalGameServices::Screen> shown;
  // Only the addresses of a and b matter: they tell the owners of a presenter apart.
  int a = 0, b = 0;
  services.ShowAchievements();  // no presenter: nothing to show, nothing breaks
  services.SetPresenter(&a, [&](LocalGameServices::Screen s) { shown.push_back(s); });
  services.ShowLeaderboards();
  services.ClearPresenter(&b);  // another owner's clear leaves it
  services.ShowAchievements();
  services.ClearPresenter(&a);
  // The owner has cleared its presenter by now, so this call adds no third entry to shown.
  services.ShowAchievements();
  EXPECT_EQ(shown, (std::vector<LocalGameServices::Screen>{LocalGameServices::Screen::Leaderboards,
                                                           LocalGameServices::Screen::Achievements}));
}

}  // namespace
