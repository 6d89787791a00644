// The game's side of the game services: sign-in at start, the stepwise achievement unlock
// counted in "Unlock_Achievement", and the run's points submitted as the high score.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/host/GameServices.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Text.h"
#include "services/ManagerScript.h"
#include "services/PlayGameScript.h"
#include "services/UIScript.h"
#include "state/GameState.h"

using namespace platform;
using Result = GameServices::Result;

namespace {

// A platform that records what reaches it and answers as told.
class RecordingServices : public GameServices {
 public:
  // Decides both what IsSignedIn says and how reports are answered. Tests switch it off midway to
  // get the signed-out path.
  bool signedIn = true;
  int signIns = 0;
  std::vector<std::string> achievements;
  std::vector<std::pair<std::string, long long>> scores;
  std::vector<std::string> screens;

  bool IsSignedIn() const override { return signedIn; }
  // Counts the attempt and answers with failure, leaving signedIn as it was.
  void SignIn(std::function<void(bool)> done) override {
    ++signIns;
    if (done) done(false);
  }
  // Only a full unlock is recorded. A report below 100 percent still gets its answer but leaves no
  // entry in achievements.
  void ReportProgress(std::string_view id, double percent, Done done) override {
    if (percent >= 100) achievements.emplace_back(id);
    if (done) done(signedIn, signedIn ? Result::Success : Result::NotLoggedIn);
  }
  // The score is recorded even when signed out, so a test can check the submitted value and the
  // refusal together.
  void ReportScore(std::string_view board, long long score, Done done) override {
    scores.emplace_back(std::string(board), score);
    if (done) done(signedIn, signedIn ? Result::Success : Result::NotLoggedIn);
  }
  void ShowAchievements() override { screens.push_back("achievements"); }
  void ShowLeaderboards() override { screens.push_back("leaderboards"); }
};

// The scripts name their Text objects by object name. Points starts as "-", so a number there must
// have been written by a script; Login starts empty, so an untouched label reads "".
constexpr const char* kScene = R"({"objects": [
  {"name": "Services", "components": [
    {"type": "PlayGameScript", "CheckingLogin": "Login"},
    {"type": "UIScript", "pointsTxt": "Points"},
    {"type": "ManagerScript"}]},
  {"name": "Login", "components": [{"type": "Text", "text": ""}]},
  {"name": "Points", "components": [{"type": "Text", "text": "-"}]}
]})";

// The recorder is owned by the installed services and platform only borrows it. It outlives a
// scene load, so a test can call Load twice and go on reading the same record.
class GameServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Game state and save store start afresh, so no unlock count is carried over from another
    // test.
    state::GameState::Reset();
    SaveStore::Get().OpenMemory();
    auto owned = std::make_unique<RecordingServices>();
    platform = owned.get();
    previous = GameServices::Install(std::move(owned));
  }
  void TearDown() override { GameServices::Install(std::move(previous)); }
  // The frame after the load lets the scripts start and write their labels before the test reads
  // them.
  void Load() {
    ASSERT_TRUE(engine.scenes().LoadNowFromText(kScene, "services.json"));
    engine.RunFrame(0.1f);
  }
  // Looked up on every call, so after a second Load it gives the new scene's script; don't keep
  // the reference across a load.
  services::UIScript& ui() { return *GameObject::Find("Services")->GetComponent<services::UIScript>(); }
  std::string Text(const char* name) { return GameObject::Find(name)->GetComponent<platform::Text>()->text; }

  Engine engine;
  RecordingServices* platform = nullptr;
  std::unique_ptr<GameServices> previous;
};

TEST_F(GameServicesTest, StartSaysLoggedInOrSignsIn) {
  Load();
  EXPECT_EQ(Text("Login"), "User is logged In");
  EXPECT_EQ(platform->signIns, 0);

  platform->signedIn = false;
  Load();
  EXPECT_EQ(Text("Login"), "");
  EXPECT_EQ(platform->signIns, 1) << "not signed in: sign-in starts, and its failure changes nothing";
}

TEST_F(GameServicesTest, UnlockCountsItsUsesAndSubmitsByTheNewCount) {
  Load();
  for (int i = 0; i < 3; ++i) ui().Unlock();
  // The count is raised first and then picks the achievement: 0 becomes 1 for StuntRider, then 2
  // and 3 both give CrazyRider.
  EXPECT_EQ(platform->achievements, (std::vector<std::string>{"StuntRider", "CrazyRider", "CrazyRider"}));
  EXPECT_EQ(SaveStore::Get().GetInt("Unlock_Achievement"), 3);

  struct Case {
    int stored;
    const char* submitted;  // null: nothing
  } cases[] = {{-1, "BeginnerRider"}, {-5, nullptr}, {2147483647, "CrazyRider"}};
  // The edges of the same rule: -1 becomes 0 and gives BeginnerRider, -5 becomes -4 and gives
  // nothing, and the largest int stays where it is and still gives CrazyRider.
  for (const Case& c : cases) {
    platform->achievements.clear();
    SaveStore::Get().SetInt("Unlock_Achievement", c.stored);
    ui().Unlock();
    if (c.submitted) {
      EXPECT_EQ(platform->achievements, std::vector<std::string>{c.submitted}) << c.stored;
    } else {
      EXPECT_TRUE(platform->achievements.empty()) << c.stored;
    }
  }
  // Reads what the last case left behind, so the largest int has to stay last in the table.
  EXPECT_EQ(SaveStore::Get().GetInt("Unlock_Achievement"), 2147483647) << "the count does not wrap round";
}

TEST_F(GameServicesTest, RestartSubmitsTheRunsPointsAndStartsAgain) {
  Load();
  for (int i = 0; i < 7; ++i) ui().GetPoint();
  EXPECT_EQ(Text("Points"), "7");
  // Capturing starts before the first Restart and lasts to the end of the test, so it holds the
  // result lines of both submissions.
  LogCapture log;
  ui().Restart();
  ASSERT_EQ(platform->scores.size(), 1u);
  EXPECT_EQ(platform->scores[0], (std::pair<std::string, long long>{"HighScore", 7}));
  EXPECT_EQ(Text("Points"), "0");
  EXPECT_TRUE(log.Contains("Submit score result: True message:Success")) << log.Text();

  // The points are class-wide: a new scene goes on counting them.
  ui().GetPoint();
  Load();
  ui().GetPoint();
  platform->signedIn = false;
  ui().Restart();
  // One point from before the load and one from after it make 2; a count begun anew with the scene
  // would give 1.
  EXPECT_EQ(platform->scores.back().second, 2);
  EXPECT_TRUE(log.Contains("Submit score result: False message:NotLoggedIn")) << log.Text();

  ui().ShowAchievements();
  ui().ShowLeaderboard();
  EXPECT_EQ(platform->screens, (std::vector<std::string>{"achievements", "leaderboards"}));
}

}  // namespace
