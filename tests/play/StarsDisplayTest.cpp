/*
 * Checks how stars are shown in two places: the panel at the end of a level and the overview of
 * stored results. The panel tests set the store and the time left, load a scene, raise
 * levelFinished and step time, then compare labels, active objects and saved totals. The overview
 * test only fills the store and loads, since its component sets everything up from saved values.
 * Expected object states are chosen to differ from the authored ones where a change must show.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/LocalStarCompletionForLevels.h"
#include "play/starsForGameFinishAndRankDistribution.h"
#include "tests/play/PlayTestScene.h"

namespace play::test {
namespace {

using A = AllCraftCollisionControls;
using Panel = starsForGameFinishAndRankDistribution;

struct DisplayCase {
  int level;
  float t;
  int stars;
};

class DisplayTableTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayTableTest, StarsShownForTheTimeLeft) {
  EXPECT_EQ(Panel::DisplayedStars(GetParam().level, GetParam().t), GetParam().stars);
}

// Times between two bands show no stars: level 1 still gives two at 59, none at 59.5 and three at
// 60. Level 3 has its gap at 12 and level 8 at 35, so the limits depend on the level.
INSTANTIATE_TEST_SUITE_P(
    Levels, DisplayTableTest,
    ::testing::Values(DisplayCase{1, 29.9f, 1}, DisplayCase{1, 30, 2}, DisplayCase{1, 40, 2}, DisplayCase{1, 45, 2},
                      DisplayCase{1, 59, 2}, DisplayCase{1, 59.5f, 0}, DisplayCase{1, 60, 3}, DisplayCase{38, 0, 1},
                      DisplayCase{3, 4.9f, 1}, DisplayCase{3, 5, 2}, DisplayCase{3, 10, 2}, DisplayCase{3, 12, 0},
                      DisplayCase{3, 13, 3}, DisplayCase{8, 19.9f, 1}, DisplayCase{8, 30, 2}, DisplayCase{8, 35, 0},
                      DisplayCase{8, 40, 3}));

// S2 starts active while S0 and S1 start hidden. That lets a test tell a third star that was
// switched off from one that was never touched.
json PanelScene() {
  return json::array({{{"name", "S0"}, {"active", false}},
                      {{"name", "S1"}, {"active", false}},
                      {{"name", "S2"}, {"active", true}},
                      {{"name", "Total"}, {"components", {{{"type", "Text"}}}}},
                      {{"name", "Exp"}, {"components", {{{"type", "Text"}}}}},
                      {{"name", "Panel"},
                       {"components",
                        {{{"type", "starsForGameFinishAndRankDistribution"},
                          {"starsForGameFinish", {"S0", "S1", "S2"}},
                          {"starsCalculation", "Total"},
                          {"experienceCalculation", "Exp"}}}}}});
}

class StarsPanelTest : public PlayTestScene {
 protected:
  std::string Label(const std::string& path) { return Object(path).GetComponent<platform::Text>()->text; }
};

TEST_F(StarsPanelTest, FinishedPanelShowsStarsOneAfterAnotherAndAddsThemUp) {
  store().SetInt("LevelNoOpen", 1);
  store().SetInt("totalstars", 7);
  store().SetInt("exp", 75);
  missions::TimeCountDown::_countDownTimeLeft = 50;  // two stars on the panel, none stored by the rule
  Load(PanelScene());
  // Checked before the test's first Frame(), so the labels must already show what the store held
  // at loading.
  EXPECT_EQ(Label("Exp"), "      EXPERIENCE : 75/1000");
  EXPECT_EQ(Label("Total"), "Total stars: 7");

  A::levelFinished = true;
  // Changed after loading, so the label can only reach 100 if the panel reads the store again at
  // the finish.
  store().SetInt("exp", 100);  // the level's award, given by the end branch
  Frame();
  // The two stars shown are added to the stored 7 on the first frame after the finish, before a
  // star object has appeared.
  EXPECT_EQ(store().GetInt("totalstars"), 9);
  EXPECT_EQ(store().GetInt("starsforlevelprefs"), 2);
  EXPECT_FALSE(store().HasKey("starl1"));
  EXPECT_EQ(Label("Exp"), "      EXPERIENCE : 100/1000");
  Frame();
  EXPECT_EQ(Label("Total"), "Total stars: 9");

  // The first star is still hidden after 0.85 s and shown by about 0.95 s; the second follows
  // within another 0.5 s.
  Run(0.85f);
  EXPECT_FALSE(Active("S0"));
  Run(0.1f);
  EXPECT_TRUE(Active("S0"));
  EXPECT_FALSE(Active("S1"));
  Run(0.5f);
  EXPECT_TRUE(Active("S1"));
  Run(1.0f);
  EXPECT_TRUE(Active("S2"));  // as authored: two stars never touch the third
  // The stars are handed out once per level.
  Run(1.0f);
  EXPECT_EQ(store().GetInt("totalstars"), 9);
}

TEST_F(StarsPanelTest, OneStarHidesTheThirdAndNoneChangesNothing) {
  store().SetInt("LevelNoOpen", 2);
  missions::TimeCountDown::_countDownTimeLeft = 10;
  Load(PanelScene());
  A::levelFinished = true;
  // With 10 s left one star is earned: S0 comes on, and S2, authored active, must be switched off.
  Run(2.0f);
  EXPECT_TRUE(Active("S0"));
  EXPECT_FALSE(Active("S1"));
  EXPECT_FALSE(Active("S2"));
  EXPECT_EQ(store().GetInt("totalstars"), 1);

  // The store is not reopened for this second half. Both values of 1 checked at the end were left
  // by the first half, which shows that a result of no stars overwrites neither.
  ClearLevelFlags();
  store().SetString("lang", "zh");
  missions::TimeCountDown::_countDownTimeLeft = 59.5f;
  Load(PanelScene());
  EXPECT_EQ(Label("Exp"), "      经验 : 0/1000");
  A::levelFinished = true;
  Run(2.0f);
  EXPECT_EQ(store().GetInt("totalstars"), 1);
  EXPECT_EQ(store().GetInt("starsforlevelprefs"), 1);
}

// In each level only the middle star starts active, a pattern no stored count produces, so an
// untouched level can be recognised. The two picture lists hold the same names in reverse order,
// so a sprite name reveals both the list and the index.
json OverviewScene() {
  json objects = json::array();
  json overview = {{"type", "LocalStarCompletionForLevels"},
                   {"iamgeUperBar", "Upper"},
                   {"imagesPilot", {"generated:circle", "generated:ring", "generated:rounded", "generated:arrow"}},
                   {"imagesFemalePilot", {"generated:arrow", "generated:rounded", "generated:ring", "generated:circle"}},
                   {"starsCalculation", "Total"},
                   {"experienceCalculation", "Exp"}};
  json ranks = json::array();
  for (int i = 1; i <= 10; ++i) {
    objects.push_back({{"name", "R" + std::to_string(i)}});
    ranks.push_back("R" + std::to_string(i));
  }
  overview["rankImages"] = ranks;
  for (int level : {1, 2, 3, 38}) {
    json stars = json::array();
    for (int i = 0; i < 3; ++i) {
      const std::string name = "L" + std::to_string(level) + "S" + std::to_string(i);
      objects.push_back({{"name", name}, {"active", i == 1}});
      stars.push_back(name);
    }
    overview["starlevel" + std::to_string(level)] = stars;
  }
  objects.push_back({{"name", "Upper"}, {"components", {{{"type", "Image"}}}}});
  objects.push_back({{"name", "Total"}, {"components", {{{"type", "Text"}}}}});
  objects.push_back({{"name", "Exp"}, {"components", {{{"type", "Text"}}}}});
  objects.push_back({{"name", "List"}, {"components", {overview}}});
  return objects;
}

TEST_F(StarsPanelTest, OverviewShowsStoredStarsInsigniaAndPilot) {
  store().SetInt("starl1", 1);
  store().SetInt("starl2", 2);
  store().SetInt("starl38", 3);
  store().SetInt("rank", 13);
  store().SetInt("totalstars", 11);
  store().SetInt("exp", 101);
  Load(OverviewScene());
  // Level 3 has no stored stars and keeps its authored pattern. One star must also switch the
  // middle one off, and three switch all on.
  const bool expected[4][3] = {{true, false, false}, {true, true, false}, {false, true, false}, {true, true, true}};
  const int levels[4] = {1, 2, 3, 38};
  for (int l = 0; l < 4; ++l) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Active("L" + std::to_string(levels[l]) + "S" + std::to_string(i)), expected[l][i]) << levels[l] << " " << i;
    }
  }
  // Rank 13 gives insignia (13 + 3) / 4 = 4, so R4 alone stays active.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Active("R" + std::to_string(i)), i == 4) << i;
  EXPECT_EQ(store().GetInt("rankonshoulder"), 4);
  EXPECT_EQ(Label("Total"), "11");
  EXPECT_EQ(Label("Exp"), "      EXPERIENCE : 101/1000");
  // Experience 101 is the first value of picture 1, which is the ring in imagesPilot; the other
  // list would give "generated:rounded".
  EXPECT_EQ(Object("Upper").GetComponent<platform::Image>()->sprite->name, "generated:ring");
  EXPECT_EQ(store().GetInt("pilotimage"), 1);
}

TEST(PilotPictureTest, ExperienceBands) {
  // The upper limits 100, 300 and 600 belong to the lower band; a negative value gives -1, no
  // picture index.
  const int cases[][2] = {{0, 0}, {100, 0}, {101, 1}, {300, 1}, {301, 2}, {600, 2}, {601, 3}, {5000, 3}, {-1, -1}};
  for (const auto& c : cases) EXPECT_EQ(LocalStarCompletionForLevels::PilotPictureFor(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace play::test
