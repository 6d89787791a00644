// The intro cut-scenes of the stunt, calligraphy, parking and catching levels played in the real
// gameplay scene: each ends by its stunt craft meeting the target, the screen fades and the
// briefing comes up; level 27 shows its second part in between, and in the catching intros the
// caught crate goes. After the intro and the briefing, the clock.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "missions/TimeCountDown.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/AllCraftCollisionControls.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Intro {
  int level;
  const char* cutScene;
  const char* secondPart;  // nullptr: one part
  const char* caught = nullptr;  // the target the craft takes away, or nullptr
};

class IntroCutScenesContentTest : public ::testing::TestWithParam<Intro> {
 protected:
  bool Active(const std::string& path) {
    platform::GameObject* g = engine.activeScene().FindPath(path);
    return g && g->activeSelf();
  }
  platform::Engine engine;
};

TEST_P(IntroCutScenesContentTest, EndsByItsCraftAndBringsUpTheBriefing) {
  const Intro& intro = GetParam();
  platform::SaveStore::Get().OpenMemory();
  platform::SaveStore::Get().SetInt("LevelNoOpen", intro.level);
  ASSERT_TRUE(engine.scenes().LoadNow("SceneGamePlayLevels"));
  const std::string cut = std::string("CutScenes/") + intro.cutScene;
  engine.RunFrame(kFrame);
  EXPECT_TRUE(Active(cut));
  EXPECT_FALSE(Active("Canvas/panelAcceptInstructions"));
  bool secondShown = false;
  float t = 0;
  for (; t < 30 && !Active("Canvas/panelAcceptInstructions"); t += kFrame) {
    engine.RunFrame(kFrame);
    if (intro.secondPart && Active(std::string("CutScenes/") + intro.secondPart)) secondShown = true;
  }
  EXPECT_TRUE(Active("Canvas/panelAcceptInstructions")) << "the cut-scene never ended";
  // One part: the craft meets its target after 4.2 s, then 2 s of fade; two parts: twice that.
  EXPECT_GT(t, intro.secondPart ? 11.0f : 5.0f);
  EXPECT_LT(t, intro.secondPart ? 14.5f : 7.5f);
  EXPECT_FALSE(Active(cut));
  if (intro.secondPart) {
    EXPECT_TRUE(secondShown);
    EXPECT_FALSE(Active(std::string("CutScenes/") + intro.secondPart));
  }
  if (intro.caught) {
    EXPECT_EQ(engine.activeScene().FindPath(cut + "/" + intro.caught), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, IntroCutScenesContentTest,
                         ::testing::Values(Intro{2, "level_23_26_CutScenData", nullptr},
                                           Intro{6, "level_23_26_CutScenData", nullptr},
                                           Intro{23, "level_23_26_CutScenData", nullptr},
                                           Intro{7, "level_31_34_CutScenData", nullptr},
                                           Intro{31, "level_31_34_CutScenData", nullptr},
                                           Intro{27, "level_27_30_CutScenData_Part_1", "level_27_30_CutScenData_Part_2"},
                                           Intro{9, "level_35_38_CutScenData", nullptr, "IntroCrate"},
                                           Intro{35, "level_35_38_CutScenData", nullptr, "IntroCrate"}),
                         [](const ::testing::TestParamInfo<Intro>& p) { return "Level" + std::to_string(p.param.level); });


// The clock starts with play, at the level's limit, after the intro and the briefing: also when
// the last level left it at 0 (lost by time-out), the value it keeps across scene loads.
struct Clock {
  int level;
  float limit;
  const char* label;
};

class LevelClockContentTest : public ::testing::TestWithParam<Clock> {};

TEST_P(LevelClockContentTest, StartsAtTheLevelsLimitWhenTheBriefingIsAccepted) {
  const Clock& clock = GetParam();
  platform::Engine engine;
  platform::SaveStore::Get().OpenMemory();
  platform::SaveStore::Get().SetInt("LevelNoOpen", clock.level);
  missions::TimeCountDown::_countDownTimeLeft = 0;
  ASSERT_TRUE(engine.scenes().LoadNow("SceneGamePlayLevels"));
  platform::Scene& scene = engine.activeScene();
  auto active = [&](const char* path) {
    platform::GameObject* g = scene.FindPath(path);
    return g && g->activeInHierarchy();
  };
  float t = 0;
  for (; t < 30 && !active("Canvas/panelAcceptInstructions"); t += kFrame) engine.RunFrame(kFrame);
  ASSERT_TRUE(active("Canvas/panelAcceptInstructions"));
  EXPECT_FALSE(active("Canvas/screenScenData/timeArea")) << "the clock waits for the briefing";
  EXPECT_FLOAT_EQ(missions::TimeCountDown::_countDownTimeLeft, 0);

  scene.FindPath("Canvas/panelAcceptInstructions/AcceptButton")->GetComponent<platform::Button>()->Press();
  for (t = 0; t < 0.1f; t += kFrame) engine.RunFrame(kFrame);
  ASSERT_TRUE(active("Canvas/screenScenData/timeArea"));
  EXPECT_EQ(scene.FindPath("Canvas/screenScenData/timeArea/CountDownText")->GetComponent<platform::Text>()->text,
            clock.label);
  for (t = 0; t < 10; t += kFrame) engine.RunFrame(kFrame);
  EXPECT_NEAR(missions::TimeCountDown::_countDownTimeLeft, clock.limit - 10, 0.5f);
  EXPECT_FALSE(play::AllCraftCollisionControls::levelFailed);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelClockContentTest,
                         ::testing::Values(Clock{1, 320, "05:20"}, Clock{4, 180, "03:00"}, Clock{5, 180, "03:00"},
                                           Clock{14, 420, "07:00"}, Clock{35, 220, "03:40"}),
                         [](const ::testing::TestParamInfo<Clock>& p) { return "Level" + std::to_string(p.param.level); });

}  // namespace
