/*
 * Plays out the end of a level: a test starts one, raises the static win or failure flags, runs
 * frames and checks panels, stored numbers and scene objects. Start resets the flags, stores the
 * level number and loads a scene with an object for each name the set-up component refers to.
 * Flags and failure causes therefore have to be set after Start, and stored values that count from
 * the level's beginning before it. The store outlives a Start, so cases that must not affect each
 * other reopen it empty.
 */
#include <gtest/gtest.h>

#include "frontend/MobileBackButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/OrbitCameraRig.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "play/CheckForLevelsInPlay.h"
#include "tests/play/PlayTestScene.h"

namespace play::test {
namespace {

using A = AllCraftCollisionControls;

// Numbers run from first: "Promo", 16 gives Promo0 to Promo15, and "R", 10, 1 gives R1 to R10.
json Names(const std::string& stem, int count, int first = 0) {
  json names = json::array();
  for (int i = first; i < first + count; ++i) names.push_back(stem + std::to_string(i));
  return names;
}

// Builds the objects first and the component that refers to them last. The strings in setup must
// match the object names above it. Entries in extra are merged at the end and replace those with
// the same key.
json EndScene(const json& extra = json::object()) {
  json objects = json::array();
  auto add = [&objects](const std::string& name, bool active, json components = json::array()) {
    objects.push_back({{"name", name}, {"active", active}, {"components", components}});
  };
  // Written out because it needs a tag, which add has no parameter for. With gravity off the body
  // does not fall during the longer runs.
  objects.push_back({{"name", "Player"},
                     {"tag", "Player"},
                     {"components", {{{"type", "Rigidbody"}, {"useGravity", false}}}}});
  objects.push_back({{"name", "Rig"}, {"children", {{{"name", "Pivot"}, {"tag", "CameraPivot"}}}}});
  add("Menu", true, {{{"type", "MainMenu"}}, {{"type", "AudioSource"}, {"playOnAwake", false}}});
  // These start inactive, so finding one active later means that the level's end opened it.
  for (const char* panel : {"Finish", "GameOver", "RaceFinish", "ShowBar", "RankAnim"}) add(panel, false);
  add("Notice", false, {{{"type", "Text"}}});
  add("Cause", true, {{{"type", "Text"}}});
  add("CoinsText", true, {{{"type", "Text"}}});
  add("FillBar", true, {{{"type", "Image"}, {"fillAmount", 0}}});
  // Has no sprite of its own, so a null sprite after the end shows that the picture was left
  // alone.
  add("Pilot", true, {{{"type", "Image"}}});
  // Starts active, unlike the panels: a test that expects no offer checks that it was switched
  // off.
  add("Recommend", true);
  add("Controls", true);
  add("ParaTemplate", false);
  add("JumpPos", true);
  add("BlockPanel", false);
  add("InnerCam", true);
  add("OrbitJumpCam", true);
  add("CameraMain", false);
  add("OrbitRig", true, {{{"type", "OrbitCameraRig"}}});
  // The insignia count from 1 and the promo scenes below from 0; the tests build their names the
  // same way.
  for (int i = 1; i <= 10; ++i) {
    add("R" + std::to_string(i), false);
    add("F" + std::to_string(i), false);
  }
  for (int i = 0; i < 16; ++i) add("Promo" + std::to_string(i), false);
  // The pose that the jump hands to the camera pivot.
  objects.push_back({{"name", "JumpPose"}, {"position", {5, 700, 5}}, {"rotation", {0, 45, 0}}});
  // Both notice fields point at the one "Notice" object, so the tests find either text in the same
  // place.
  json setup = {{"type", "CheckForLevelsInPlay"},
                {"levelFinish", "Finish"},
                {"GameOver", "GameOver"},
                {"failureCauseText", "Cause"},
                {"levelRaceFinish", "RaceFinish"},
                {"ShowBarDollarRank", "ShowBar"},
                {"fillAmountAfterWin", "FillBar"},
                {"_coinsText", "CoinsText"},
                {"_levelModesUnlockInfo", "Notice"},
                {"_levelcoinsgrabmodeFreeFlightInfo", "Notice"},
                {"imagePilot", "Pilot"},
                {"_1234pilot", {"generated:circle", "generated:ring", "generated:rounded", "generated:arrow"}},
                {"_1234FemalePilot", {"generated:arrow", "generated:rounded", "generated:ring", "generated:circle"}},
                {"_panelRecomendation", "Recommend"},
                {"promoScene", Names("Promo", 16)},
                {"controlsOfCraft", "Controls"},
                {"animRankGivenShowAfterFinish", "RankAnim"},
                {"rankImages", Names("R", 10, 1)},
                {"rankImagesLoadingFinish", Names("F", 10, 1)},
                {"paraGlider", "ParaTemplate"},
                {"jumpPos", "JumpPos"},
                {"blockPanelControl", "BlockPanel"},
                {"pivotCamForJump", "JumpPose"},
                {"InnerCamForJump", "InnerCam"},
                {"OrbitCamForJump", "OrbitJumpCam"},
                {"cameraMain", "CameraMain"},
                {"_orbitCam", "OrbitRig"}};
  for (auto& [key, value] : extra.items()) setup[key] = value;
  objects.push_back({{"name", "Setup"}, {"components", {setup}}});
  return objects;
}

class LevelEndTest : public PlayTestScene {
 protected:
  // The order matters: flags left by an earlier level would end the new one at once, and the level
  // number must be stored before the scene loads and reads it.
  void Start(int level) {
    ClearLevelFlags();
    store().SetInt("LevelNoOpen", level);
    Load(EndScene());
  }
  // Looked up on each call because Start replaces the scene, and with it the component.
  CheckForLevelsInPlay& setup() { return *Object("Setup").GetComponent<CheckForLevelsInPlay>(); }
  std::string CoinsText() { return Object("CoinsText").GetComponent<platform::Text>()->text; }
};

TEST_F(LevelEndTest, BothFlagsInOneFrameOpenOnlyTheFinishPanel) {
  Start(2);
  // Both are raised before the same frame, so the component has to choose, and the win takes
  // precedence.
  A::levelFinished = true;
  A::levelFailed = true;
  Frame();
  EXPECT_TRUE(Active("Finish"));
  EXPECT_TRUE(Active("ShowBar"));
  // Long enough for a delayed failure panel to appear, were one still pending.
  Run(3.0f);
  EXPECT_FALSE(Active("GameOver"));
  EXPECT_EQ(frontend::MobileBackButton::currenpanel, "panelGameFinished");
  // The music of the menu object is silenced on a win.
  EXPECT_FALSE(Object("Menu").GetComponent<platform::AudioSource>()->enabled());
}

TEST_F(LevelEndTest, FailureShowsItsPanelWithoutExperienceAndFreezesTheCraft) {
  Start(5);
  A::levelFailed = true;
  Frame();
  EXPECT_TRUE(Active("GameOver"));
  EXPECT_TRUE(Active("ShowBar"));
  EXPECT_FALSE(Active("Finish"));
  EXPECT_TRUE(A::infoCrashOfCraft);
  EXPECT_EQ(frontend::MobileBackButton::currenpanel, "panelGameFailed");
  // The tracker marks a level whose experience was given. Without it, a later win on level 5 can
  // still earn some.
  EXPECT_FALSE(store().HasKey("exptracker5"));
  auto& body = *Object("Player").GetComponent<platform::Rigidbody>();
  // The freeze is delayed: the body is still free after about 1.3 seconds and fully held by about
  // 1.5.
  Run(1.3f);
  EXPECT_EQ(body.constraints, platform::RigidbodyConstraints::None);
  Run(0.2f);
  EXPECT_EQ(body.constraints, platform::RigidbodyConstraints::FreezeAll);
  EXPECT_TRUE(flight::InputAxisScrollbar::gameFinishUpdate);
  // A late win changes nothing: the end branch ran once.
  A::levelFinished = true;
  Run(3.0f);
  EXPECT_FALSE(Active("Finish"));
}

TEST_F(LevelEndTest, LostRaceShowsTheResultOnlyWhenAnOpponentFinished) {
  Start(16);
  A::levelFailed = true;
  Frame();
  EXPECT_FALSE(Active("RaceFinish"));

  missions::WayPointMovmentAI::finishtrue = true;
  Start(16);
  // Start clears the level's flags, so the opponent's finish has to be noted after it.
  missions::WayPointMovmentAI::finishtrue = true;
  A::levelFailed = true;
  Frame();
  EXPECT_TRUE(Active("RaceFinish"));
  EXPECT_TRUE(Active("GameOver"));
}

TEST_F(LevelEndTest, CoinCountUpEndsOnTheBalance) {
  // The count runs from the balance at the level's start, 100, to the balance at its end, 400.
  // Storing 100 after Start would lose the starting point.
  store().SetInt("Coins", 100);
  Start(1);
  store().SetInt("Coins", 400);  // paid during play
  A::levelFinished = true;
  Run(0.75f, 0.05f);
  // Halfway between 100 and 400 is 250. Reaching about that at 0.75 seconds means the whole count
  // takes about 1.5, so the further second below runs past its end.
  const int halfway = std::stoi(CoinsText());
  EXPECT_GT(halfway, 200);
  EXPECT_LT(halfway, 300);
  Run(1.0f, 0.05f);
  EXPECT_EQ(CoinsText(), "400");
  EXPECT_EQ(store().GetInt("Coins"), 400);  // shown, never written

  // Nothing was earned this time, and the failure path still has to show the balance.
  store().SetInt("Coins", 500);
  Start(1);
  A::levelFailed = true;
  Run(2.0f, 0.05f);
  EXPECT_EQ(CoinsText(), "500");
}

TEST_F(LevelEndTest, WinFillsTheBarToTheExperienceEarned) {
  // Level 1 sets the experience to 25: the bar stops at 0.025, not full.
  Start(1);
  A::levelFinished = true;
  Run(2.0f, 0.05f);
  EXPECT_EQ(store().GetInt("exp"), 25);
  EXPECT_FLOAT_EQ(Object("FillBar").GetComponent<platform::Image>()->fillAmount, 0.025f);
  // 0.45 of the bar a second, up to exp x 0.001; 2000 points fill it.
  Start(1);
  // The first frame settles the award, and level 1 was already paid above. Only then is "exp" set
  // to 2000, so the bar must follow the stored value while it fills. Its target of 2.0 is more
  // than a full bar: after three seconds at 0.45 it would be at 1.35, but it stops at 1.
  A::levelFinished = true;
  Frame();
  store().SetInt("exp", 2000);
  Run(1.0f, 0.05f);
  EXPECT_NEAR(Object("FillBar").GetComponent<platform::Image>()->fillAmount, 0.45f, 0.03f);
  Run(2.0f, 0.05f);
  EXPECT_EQ(Object("FillBar").GetComponent<platform::Image>()->fillAmount, 1.0f);
}

// The failed panel says why, in the player's language; the first cause noted wins.
TEST_F(LevelEndTest, TheFailedPanelNamesTheCause) {
  using state::FailureCause;
  // The list holds the causes in the order they are noted. An empty one gives the general
  // sentence.
  const std::pair<std::vector<FailureCause>, const char*> cases[] = {
      {{FailureCause::Crash}, "Your craft crashed"},
      {{FailureCause::TimeOut}, "Time ran out"},
      {{FailureCause::Fuel}, "You ran out of fuel"},
      {{FailureCause::LostItems}, "Too many were lost"},
      {{FailureCause::RaceLost}, "An opponent finished first"},
      {{FailureCause::Crash, FailureCause::TimeOut}, "Your craft crashed"},
      {{}, "The mission was not completed"},
  };
  for (const auto& [causes, text] : cases) {
    // Must also forget the causes of the case before. As the first cause noted wins, the crash
    // would otherwise name every later failure, including the one with no cause.
    Start(5);
    for (FailureCause cause : causes) state::LevelState::NoteFailure(cause);
    A::levelFailed = true;
    Frame();
    EXPECT_EQ(Object("Cause").GetComponent<platform::Text>()->text, text);
  }
  // Stored before Start, so the level begins in the new language.
  store().SetString("lang", "zh");
  Start(5);
  state::LevelState::NoteFailure(FailureCause::TimeOut);
  A::levelFailed = true;
  Frame();
  EXPECT_EQ(Object("Cause").GetComponent<platform::Text>()->text, "时间到了");
}

// The notices as the player reads them, character for character.
constexpr const char* kCoinsGrab = "You can now play<color=yellow> Coins Grab mode</color>, go to menu";
// Ends with a full stop, which the other notice does not have. The texts are compared exactly, so
// the difference has to stay.
constexpr const char* kBothModes = "You can now play<color=yellow> Coins Grab or Free Flight mode</color>, go to menu.";

// The stored justonce says how far the announcements have come: 0 for none, 1 after Coins Grab, 2
// after both modes. Progress of 4 or 6 moves it from 0 to 1, and 7 moves it from 1 to 2. Progress
// 5 with justonce already 1 shows nothing.
struct NoticeCase {
  int progress;
  int justonceBefore;
  const char* text;  // null: no notice
  int justonceAfter;
};

class NoticeTest : public LevelEndTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeTest, NewModesAreAnnouncedOnce) {
  const NoticeCase& c = GetParam();
  // Both values are in the store before the level starts and the win is judged against them.
  store().SetInt("chap1LevelsLockImages", c.progress);
  store().SetInt("justonce", c.justonceBefore);
  Start(3);
  A::levelFinished = true;
  Frame();
  EXPECT_EQ(Active("Notice"), c.text != nullptr);
  if (c.text) {
    EXPECT_EQ(Object("Notice").GetComponent<platform::Text>()->text, c.text);
  }
  EXPECT_EQ(store().GetInt("justonce"), c.justonceAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, NoticeTest,
    ::testing::Values(NoticeCase{4, 0, kCoinsGrab, 1}, NoticeCase{6, 0, kCoinsGrab, 1}, NoticeCase{5, 1, nullptr, 1},
                      NoticeCase{7, 1, kBothModes, 2}, NoticeCase{9, 2, nullptr, 2},
                      // Jumping from below 4 straight to 7 or more announces neither.
                      NoticeCase{7, 0, nullptr, 0}, NoticeCase{3, 0, nullptr, 0}));

TEST_F(LevelEndTest, ExperienceIsGivenOncePerLevel) {
  Start(1);
  A::levelFinished = true;
  Frame();
  EXPECT_EQ(store().GetInt("exp"), 25);
  EXPECT_EQ(store().GetInt("rank"), 1);
  EXPECT_EQ(store().GetInt("exptracker1"), 1);

  // Level 1 again, later: the tracker keeps "exp" from being reset to 25.
  store().SetInt("exp", 200);
  store().SetInt("rank", 7);
  Start(1);
  A::levelFinished = true;
  Frame();
  EXPECT_EQ(store().GetInt("exp"), 200);
  EXPECT_EQ(store().GetInt("rank"), 7);
}

// Level 1 raises experience to 25 and rank to 1 instead of adding: 10 becomes 25, not 35, while
// 140 and rank 6 stay as they are.
TEST_F(LevelEndTest, LevelOneFirstFinishedLastNeverLowersExperienceOrRank) {
  struct Case {
    int expBefore, rankBefore, exp, rank;
  };
  for (const Case& c : {Case{0, 0, 25, 1}, Case{10, 0, 25, 1}, Case{140, 6, 140, 6}, Case{25, 1, 25, 1}}) {
    SCOPED_TRACE(c.expBefore);
    // Empties the store. The tracker left by the case before would otherwise stop the award.
    store().OpenMemory();
    store().SetInt("exp", c.expBefore);
    store().SetInt("rank", c.rankBefore);
    Start(1);
    A::levelFinished = true;
    Frame();
    EXPECT_EQ(store().GetInt("exp"), c.exp);
    EXPECT_EQ(store().GetInt("rank"), c.rank);
  }
}

// Above level 1 the award is added to what the player has: level 36 turns 100 and 5 into 138 and
// 7. Levels 10, 39 and 40 give nothing, but their tracker is still set.
TEST_F(LevelEndTest, AwardsByLevel) {
  struct Award {
    int level, exp, rank;
  };
  const Award awards[] = {{2, 25, 1},  {9, 25, 1},  {10, 0, 0},  {11, 50, 2}, {12, 25, 1}, {34, 25, 1},
                          {35, 37, 1}, {36, 38, 2}, {37, 37, 1}, {38, 38, 2}, {39, 0, 0},  {40, 0, 0}};
  for (const Award& a : awards) {
    SCOPED_TRACE(a.level);
    store().OpenMemory();
    store().SetInt("exp", 100);
    store().SetInt("rank", 5);
    Start(a.level);
    A::levelFinished = true;
    Frame();
    EXPECT_EQ(store().GetInt("exp"), 100 + a.exp);
    EXPECT_EQ(store().GetInt("rank"), 5 + a.rank);
    EXPECT_EQ(store().GetInt("exptracker" + std::to_string(a.level)), 1);
  }
}

// Checks both sets of insignia, R and F, which must always show the same number. The level is
// failed because that adds no experience or rank, so the rank stays as stored.
TEST_F(LevelEndTest, InsigniaByTheRankTheLevelStartedWith) {
  struct Case {
    int rank, onShoulder;
    int shown;  // 0: no insignia image
    bool animated;
  };
  // Where an image shows, its number is a quarter of the rank: 4 gives 1, 12 gives 3, 40 gives 10.
  // Ranks 3 and 41 lie outside and show nothing. At rank 9 with 5 already on the shoulder the
  // animation panel opens but no lower insignia replaces it.
  const Case cases[] = {{3, 0, 0, false}, {4, 0, 1, true}, {12, 2, 3, true}, {40, 10, 10, true},
                        {41, 0, 0, false}, {9, 5, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    store().OpenMemory();
    store().SetInt("rank", c.rank);
    store().SetInt("rankonshoulder", c.onShoulder);
    Start(5);
    A::levelFailed = true;  // the insignia shows on failure too
    Frame();
    EXPECT_EQ(Active("RankAnim"), c.animated);
    for (int i = 1; i <= 10; ++i) {
      EXPECT_EQ(Active("R" + std::to_string(i)), i == c.shown) << i;
      EXPECT_EQ(Active("F" + std::to_string(i)), i == c.shown) << i;
    }
    // The stored insignia changes only when one is shown, so it never goes down in these cases.
    EXPECT_EQ(store().GetInt("rankonshoulder"), c.shown ? c.shown : c.onShoulder);
  }
}

TEST_F(LevelEndTest, PromoSceneTable) {
  // Indexed by level, with -1 for no scene. Levels 1 to 9 each have their own, levels 10 to 37
  // share one in groups of four, starting with scene 9, and levels 38 to 40 go back to scene 5.
  const int expected[41] = {-1, 0, 1, 2, 3, 7, 4, 5, 6, 8, 9, 9, 9, 9, 10, 10, 10, 10, 11, 11, 11,
                            11, 12, 12, 12, 12, 13, 13, 13, 13, 14, 14, 14, 14, 15, 15, 15, 15, 5, 5, 5};
  for (int level = 0; level <= 40; ++level) EXPECT_EQ(CheckForLevelsInPlay::PromoSceneIndex(level), expected[level]) << level;
  EXPECT_EQ(CheckForLevelsInPlay::PromoSceneIndex(41), -1);
}

TEST_F(LevelEndTest, WinHandsOverToThePromoScene) {
  // By the table above, level 40 leads to promo scene 5.
  Start(40);
  A::levelFinished = true;
  // The change comes between about 2.4 and 2.6 seconds after the win; until then the camera rig
  // stays up.
  Run(2.4f);
  EXPECT_TRUE(Active("Rig"));
  Run(0.2f);
  EXPECT_FALSE(Active("Rig"));
  EXPECT_FALSE(Active("Controls"));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Active("Promo" + std::to_string(i)), i == 5) << i;
}

TEST_F(LevelEndTest, PilotPictureFollowsGenderAndStage) {
  struct Case {
    int gender, stage;
    const char* sprite;  // null: as authored
  };
  // The stage is an index from 0 into the list for the gender: stage 1 is "ring" in the first list
  // and "rounded" in the second. Stage 4 is past the end of four pictures, and gender 2 has no
  // list, so both leave the picture alone.
  const Case cases[] = {{0, 1, "generated:ring"}, {1, 1, "generated:rounded"}, {1, 3, "generated:circle"},
                        {0, 4, nullptr}, {2, 1, nullptr}};
  for (const Case& c : cases) {
    store().SetInt("_malefemale", c.gender);
    store().SetInt("pilotimage", c.stage);
    Start(1);
    A::levelFinished = true;
    Frame();
    const platform::SpriteHandle& shown = Object("Pilot").GetComponent<platform::Image>()->sprite;
    if (c.sprite) {
      ASSERT_TRUE(shown);
      EXPECT_EQ(shown->name, c.sprite);
    } else {
      EXPECT_FALSE(shown);
    }
  }
}

TEST_F(LevelEndTest, TheCraftOfferIsUpOnlyWhenACraftIsAffordable) {
  struct Case {
    int coins;
    std::vector<int> owned;
    bool offered;
  };
  // With nothing bought the offer begins at exactly 5000 coins. Once craft 2 and 3 are owned they
  // no longer count, so 9000 is too little and 15000 is enough for one that remains.
  const std::vector<Case> cases = {{4999, {}, false}, {5000, {}, true}, {9000, {2, 3}, false}, {15000, {2, 3}, true}};
  for (const Case& c : cases) {
    // Clears the crafts bought in the case before, which would otherwise still count as owned.
    store().OpenMemory();
    store().SetInt("Coins", c.coins);
    for (int k : c.owned) store().SetInt("BoughtCraft" + std::to_string(k), 1);
    Start(1);
    A::levelFinished = true;
    Frame();
    EXPECT_EQ(Active("Recommend"), c.offered) << c.coins;
    // An unset panel name is compared as an empty string, so it fails the check instead of being
    // read while missing. An open offer takes the place of the finish panel as the current one.
    EXPECT_EQ(state::FrontendState::currenpanel.value_or(""), c.offered ? "panelRecomendation" : "panelGameFinished");
  }
}

TEST_F(LevelEndTest, JumpHappensOnce) {
  Start(8);
  CheckForLevelsInPlay& s = setup();
  s.jumpButtonPress();
  s.jumpButtonPress();
  // The template starts inactive, so an active object of that name is what the jump brought into
  // play. The second press must not add another.
  auto parachutists = engine.activeScene().FindAll(
      [](platform::GameObject& g) { return g.name() == "ParaTemplate" && g.activeSelf(); });
  ASSERT_EQ(parachutists.size(), 1u);
  EXPECT_TRUE(Active("BlockPanel"));
  EXPECT_EQ(Object("Rig/Pivot").transform().position(), (platform::Vector3{5, 700, 5}));
  // The two cameras used for the jump give way to the main one.
  EXPECT_FALSE(Active("InnerCam"));
  EXPECT_FALSE(Active("OrbitJumpCam"));
  EXPECT_TRUE(Active("CameraMain"));
  const auto& orbit = *Object("OrbitRig").GetComponent<platform::OrbitCameraRig>();
  // The orbit camera follows the parachutist found above, not the craft.
  EXPECT_EQ(orbit.target.get(), &parachutists[0]->transform());
  EXPECT_EQ(orbit.distanceMin, 150);
  EXPECT_EQ(orbit.distanceMax, 200);
  EXPECT_EQ(orbit.xSpeed, 40);
  EXPECT_EQ(orbit.ySpeed, 50);
  // The crash flag is not set at the press but a little later, within 0.65 seconds, so the check
  // needs both sides of the delay.
  EXPECT_FALSE(A::infoCrashOfCraft);
  Run(0.65f);
  EXPECT_TRUE(A::infoCrashOfCraft);  // the craft is braked
}

}  // namespace
}  // namespace play::test
