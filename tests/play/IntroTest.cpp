/*
 * Checks the start of a level: cut-scene, fade, briefing, choice of controls, and the countdown of
 * the races. The scenes are built as JSON from named objects, and which of them are active shows
 * the stage reached. A cut-scene reports its end through a static flag, which tests set themselves
 * or leave to timed cut-scenes; the fade then hides the swap to the next stage. Times add up over
 * successive Run calls, so their order and lengths belong together.
 */
#include <gtest/gtest.h>

#include "frontend/MainMenu.h"
#include "frontend/MobileBackButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/FadeInFadeOutForLevels.h"
#include "play/ThreeTwoOneGoRace.h"
#include "presentation/AllCutScenesScript.h"
#include "presentation/CutSceneTimeout.h"
#include "tests/play/PlayTestScene.h"

namespace play::test {
namespace {

using presentation::AllCutScenesScript;

// The order of the elements matters: the level 27 test reaches Cut27a and Cut27b as elements 5 and
// 6, and the scene with briefing labels takes the last element as the intro.
json IntroScene() {
  json objects = json::array();
  for (const char* name : {"Cut11", "Cut19", "Cut23", "Cut31", "Cut35", "Cut27a", "Cut27b", "Briefing", "Tilt",
                           "Sliding", "Joystick"}) {
    // Inactive from the start, so one found active later was switched on during the test.
    objects.push_back({{"name", name}, {"active", false}});
  }
  for (const char* name : {"Screen", "Clock", "MiniMap"}) objects.push_back({{"name", name}});
  objects.push_back({{"name", "Fade"}, {"components", {{{"type", "Image"}}}}});
  objects.push_back({{"name", "Intro"},
                     {"components",
                      {{{"type", "FadeInFadeOutForLevels"},
                        {"fadeImage", "Fade"},
                        {"level_11_15_CutScenData", "Cut11"},
                        {"level_19_22_CutScenData", "Cut19"},
                        {"level_23_26_CutScenData", "Cut23"},
                        {"level_31_34_CutScenData", "Cut31"},
                        {"level_35_38_CutScenData", "Cut35"},
                        {"level_27_30_CutScenData_Part_1", "Cut27a"},
                        {"level_27_30_CutScenData_Part_2", "Cut27b"},
                        {"screenScenData", "Screen"},
                        {"panelAcceptInstructions", "Briefing"},
                        {"timeArea", "Clock"},
                        {"_hudmanangerOnOff", "MiniMap"},
                        {"slidingControls", "Sliding"},
                        {"tiltControls", "Tilt"},
                        {"joyStickControls", "Joystick"}}}}});
  return objects;
}

// The intro first and the hints' screen layer after it, so the intro switches the layer off
// before its components start, as in the gameplay scene.
json IntroSceneWithBriefingLabels() {
  json objects = IntroScene();
  // Copied before the erase, which destroys the element it is taken from.
  json intro = objects.back();
  objects.erase(objects.end() - 1);
  for (auto& o : objects) {
    if (o["name"] == "Briefing") {
      o["children"] = json::array();
      // The labels start empty, so text found in them later was written during the test.
      for (const char* label : {"Description", "ThreeStars", "TwoStars"}) {
        o["children"].push_back({{"name", label}, {"components", {{{"type", "Text"}, {"text", ""}}}}});
      }
    }
    if (o["name"] == "Screen") {
      o["components"] = {{{"type", "instructionsForUsers"},
                          {"_textinfoAboutLevel", "Briefing/Description"},
                          {"_textTime_3Stars", "Briefing/ThreeStars"},
                          {"_textTime_2Stars", "Briefing/TwoStars"}}};
    }
  }
  objects.insert(objects.begin(), intro);
  return objects;
}

class IntroTest : public PlayTestScene {
 protected:
  FadeInFadeOutForLevels& intro() { return *Object("Intro").GetComponent<FadeInFadeOutForLevels>(); }
  float Overlay() { return Object("Fade").GetComponent<platform::Image>()->color.a; }
};

TEST_F(IntroTest, LevelWithoutCutSceneOpensTheBriefingAndHidesTheClock) {
  store().SetInt("LevelNoOpen", 1);
  store().SetInt("ChooseControls", 1);
  Load(IntroScene());
  EXPECT_TRUE(Active("Briefing"));
  EXPECT_FALSE(Active("Clock"));
  // The minimap is given a quarter of a second to be hidden, the clock none.
  Run(0.25f);
  EXPECT_FALSE(Active("MiniMap"));

  intro().AcceptInstructions();
  EXPECT_FALSE(Active("Briefing"));
  EXPECT_TRUE(Active("Clock"));
  EXPECT_TRUE(Active("MiniMap"));
  EXPECT_TRUE(Active("Screen"));
  EXPECT_TRUE(Active("Sliding"));
  EXPECT_FALSE(Active("Tilt"));
  EXPECT_FALSE(Active("Joystick"));
  EXPECT_EQ(frontend::MobileBackButton::currenpanel, "panelGamePlay");
  EXPECT_EQ(frontend::MainMenu::currentState, frontend::MainMenuState::MainMenuScreen);
  EXPECT_TRUE(FadeInFadeOutForLevels::infoOfFadeAcceptCross);
  // The flag stays up after the briefing is accepted and drops by itself within about a second.
  Run(1.05f);
  EXPECT_FALSE(FadeInFadeOutForLevels::infoOfFadeAcceptCross);
}

TEST_F(IntroTest, BriefingAfterACutSceneShowsTheLevelsLabels) {
  store().SetInt("LevelNoOpen", 2);
  store().SetString("lang", "en");
  Load(IntroSceneWithBriefingLabels());
  ASSERT_TRUE(Active("Cut23"));
  AllCutScenesScript::fadeInOutInfo = true;  // the cut-scene has ended
  // The swap comes 2 s after the end of the cut-scene, and 2.1 s is just past it.
  Run(2.1f);
  ASSERT_TRUE(Active("Briefing"));
  auto label = [this](const char* name) { return Object(std::string("Briefing/") + name).GetComponent<platform::Text>()->text; };
  // rfind with position 0 can match only at the beginning, so this checks how the text starts and
  // leaves the rest free.
  EXPECT_EQ(label("Description").rfind("Try to perform some stunts, you have to pass through the given cage", 0), 0u)
      << label("Description");
  EXPECT_EQ(label("ThreeStars"), "Complete this level with in 2:00");
  EXPECT_EQ(label("TwoStars"), "Complete this level with in 2:30");
}

TEST_F(IntroTest, UnknownControlSchemeShowsNoControls) {
  store().SetInt("LevelNoOpen", 1);
  store().SetInt("ChooseControls", 3);
  Load(IntroScene());
  // 3 selects no scheme, and all three controls must stay off, with no fallback to one of them.
  intro().AcceptInstructions();
  EXPECT_FALSE(Active("Tilt"));
  EXPECT_FALSE(Active("Sliding"));
  EXPECT_FALSE(Active("Joystick"));
}

TEST_F(IntroTest, CutSceneByLevel) {
  // Early levels borrow the cut-scene of a later group: 2 and 6 use the one of level 23, for
  // example. Level 27 begins with the first of its two parts.
  const std::pair<int, const char*> cases[] = {{2, "Cut23"},  {6, "Cut23"},  {23, "Cut23"}, {4, "Cut11"},
                                               {11, "Cut11"}, {5, "Cut19"},  {19, "Cut19"}, {7, "Cut31"},
                                               {31, "Cut31"}, {9, "Cut35"},  {35, "Cut35"}, {27, "Cut27a"}};
  for (const auto& [level, cut] : cases) {
    SCOPED_TRACE(level);
    store().SetInt("LevelNoOpen", level);
    Load(IntroScene());
    for (const char* name : {"Cut11", "Cut19", "Cut23", "Cut31", "Cut35", "Cut27a", "Cut27b"}) {
      EXPECT_EQ(Active(name), std::string(name) == cut) << name;
    }
    EXPECT_FALSE(Active("Screen"));
    EXPECT_FALSE(Active("Briefing"));
  }
}

TEST_F(IntroTest, CutSceneEndFadesToBlackSwapsAndFadesBack) {
  store().SetInt("LevelNoOpen", 2);
  Load(IntroScene());
  AllCutScenesScript::fadeInOutInfo = true;
  Run(1.0f, 0.05f);
  // The fade to black lasts 2 s, so 1 s is halfway. A step of 0.05 s changes the alpha by 0.025,
  // so the tolerance of 0.03 allows for one frame more or less.
  EXPECT_NEAR(Overlay(), 0.5f, 0.03f);
  Run(1.0f, 0.05f);
  EXPECT_NEAR(Overlay(), 1.0f, 0.03f);
  EXPECT_FALSE(Active("Briefing"));
  Run(0.1f, 0.05f);  // 2 s: the scene is swapped behind the black
  EXPECT_TRUE(Active("Briefing"));
  EXPECT_FALSE(Active("Cut23"));
  Run(0.2f, 0.05f);  // 2.2 s: the fade back begins
  // Ends 4.3 s after the cut-scene: the fade back starts at 2.2 s and takes 2 s.
  Run(2.0f, 0.05f);
  EXPECT_NEAR(Overlay(), 0.0f, 0.03f);
  EXPECT_FALSE(AllCutScenesScript::fadeInOutInfo);
}

TEST_F(IntroTest, TwoPartIntroOfLevel27) {
  store().SetInt("LevelNoOpen", 27);
  json objects = IntroScene();
  // The cut-scenes end themselves: part 1 after 3 s, part 2 after 4 s of its own.
  objects[5]["components"] = {{{"type", "CutSceneTimeout"}, {"length", 3}, {"firstPart", true}}};
  objects[6]["components"] = {{{"type", "CutSceneTimeout"}, {"length", 4}}};
  Load(objects);
  EXPECT_TRUE(Active("Cut27a"));
  Run(3.0f, 0.05f);  // part 1 ends; the screen goes black
  // The fade after part 1 runs from 3 s to 5 s, so at 5.05 s part 2 has just taken over behind the
  // black.
  Run(2.05f, 0.05f);
  EXPECT_FALSE(Active("Cut27a"));
  EXPECT_TRUE(Active("Cut27b"));
  EXPECT_FALSE(Active("Briefing"));
  EXPECT_NEAR(Overlay(), 1.0f, 0.03f);
  // The fade back runs from about 5.2 s to 7.2 s, and this stops at 7.25 s.
  Run(2.2f, 0.05f);
  EXPECT_LT(Overlay(), 0.1f);  // part 2 plays in the clear
  Run(2.0f, 0.05f);            // part 2 ends 4 s after it started
  // Part 2 started at about 5 s and ends at about 9 s. With 2 s of fading the briefing comes at
  // about 11 s, and this run stops at 11.3 s.
  Run(2.05f, 0.05f);
  EXPECT_TRUE(Active("Briefing"));
  EXPECT_FALSE(Active("Cut27b"));
  EXPECT_FALSE(Active("Cut27a"));
}

// The bar's red, green and blue differ from one another and from its alpha, so a test can tell a
// change of alpha alone from a change of colour.
json CountdownScene() {
  return json::array({{{"name", "Big"}, {"components", {{{"type", "Text"}}}}},
                      {{"name", "Bar"}, {"components", {{{"type", "Image"}, {"color", {0.2, 0.4, 0.6, 1}}}}}},
                      {{"name", "Cover"}},
                      {{"name", "Race"},
                       {"components",
                        {{{"type", "ThreeTwoOneGoRace"},
                          {"countDownForGoText", "Big"},
                          {"inputAxisScrollBar", "Bar"},
                          {"panelControlBarUptoRaceGo", "Cover"}}}}}});
}

class CountdownTest : public PlayTestScene {
 protected:
  std::string Big() { return Object("Big").GetComponent<platform::Text>()->text; }
  platform::Color Bar() { return Object("Bar").GetComponent<platform::Image>()->color; }
};

TEST_F(CountdownTest, ThreeTwoOneGoThenTheOpponentsStart) {
  store().SetInt("LevelNoOpen", 3);
  ThreeTwoOneGoRace::goForRace = true;  // left over from an earlier race
  Load(CountdownScene());
  // Loading has to clear the static flag, or the race would count as started before the countdown.
  EXPECT_FALSE(ThreeTwoOneGoRace::goForRace);
  Object("Race").GetComponent<ThreeTwoOneGoRace>()->StartCountingButton();
  EXPECT_EQ(Big(), "3");
  // Only the alpha drops while the count runs; green keeps the scene's 0.4.
  EXPECT_FLOAT_EQ(Bar().a, 0.44f);
  EXPECT_FLOAT_EQ(Bar().g, 0.4f);
  // The extra 0.05 s keeps this and the later checks just past a whole second.
  Run(1.05f);
  EXPECT_EQ(Big(), "2");
  Run(1.0f);
  EXPECT_EQ(Big(), "1");
  Run(1.0f);  // the count has run: the bar is free, "1" stays until "Go"
  EXPECT_EQ(Big(), "1");
  EXPECT_FALSE(Active("Cover"));
  EXPECT_FLOAT_EQ(Bar().a, 1.0f);
  Run(1.0f);
  EXPECT_EQ(Big(), "Go");
  EXPECT_FALSE(ThreeTwoOneGoRace::goForRace);
  // The start signal comes at about 5 s, together with the clearing of the text, not when "Go"
  // appears at about 4 s.
  Run(1.0f);
  EXPECT_EQ(Big(), "");
  EXPECT_TRUE(ThreeTwoOneGoRace::goForRace);
}

TEST_F(CountdownTest, StartControlDoesNothingOutsideRaces) {
  store().SetInt("LevelNoOpen", 1);
  Load(CountdownScene());
  Object("Race").GetComponent<ThreeTwoOneGoRace>()->StartCountingButton();
  // Longer than the 5 s of a full countdown, so one that had started would show in the checks
  // below.
  Run(6.0f);
  EXPECT_EQ(Big(), "");
  EXPECT_TRUE(Active("Cover"));
  EXPECT_FLOAT_EQ(Bar().a, 1.0f);
  EXPECT_FALSE(ThreeTwoOneGoRace::goForRace);
}

}  // namespace
}  // namespace play::test
