/*
 * Loads a small scene in which AllCutScenesScript and CutSceneTimeout sit on the same object, then
 * steps time and checks what was launched and which static flags are up. Start stores the level
 * before it loads the scene, because the launch depends on that number. Launched finds results by
 * tag and ignores inactive objects, so the templates do not count.
 */
#include "presentation/AllCutScenesScript.h"

#include <gtest/gtest.h>

#include "presentation/CutSceneTimeout.h"
#include "tests/play/PlayTestScene.h"

namespace presentation {
namespace {

using play::test::json;

class CutSceneFlagsTest : public play::test::PlayTestScene {
 protected:
  void Start(int level) {
    store().SetInt("LevelNoOpen", level);
    Load({{{"name", "Missile"}, {"active", false}, {"tag", "launched"}},
          {{"name", "Water"}, {"active", false}, {"tag", "launched"}},
          {{"name", "Launcher"}, {"position", {1, 2, 3}}},
          {{"name", "Cut"},
           {"components",
            {{{"type", "AudioSource"}, {"playOnAwake", false}},
             {{"type", "AllCutScenesScript"},
              {"missile", "Missile"},
              {"missilefirePoint", "Launcher"},
              {"water", "Water"},
              {"waterfirePoint", "Launcher"},
              {"soundOfMissile", "missile_launch"}},
             {{"type", "CutSceneTimeout"}, {"length", 2.5}}}}}});
  }
  std::vector<platform::GameObject*> Launched() {
    return engine.activeScene().FindAll([](platform::GameObject& g) { return g.CompareTag("launched") && g.activeSelf(); });
  }
};

TEST_F(CutSceneFlagsTest, DirectorLaunchesByLevelAndTheCutSceneEndsItself) {
  // Both flags are raised before loading, so the two checks after Start prove that the load clears
  // them.
  AllCutScenesScript::fadeInOutInfo = true;
  AllCutScenesScript::part_1_FadeInOutInfo = true;
  Start(4);
  EXPECT_FALSE(AllCutScenesScript::fadeInOutInfo);
  EXPECT_FALSE(AllCutScenesScript::part_1_FadeInOutInfo);
  // The two runs bracket the launch: nothing at 0.45 s, one missile by 0.55 s.
  Run(0.45f);
  EXPECT_TRUE(Launched().empty());
  Run(0.1f);
  auto launched = Launched();
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0]->name(), "Missile");
  EXPECT_EQ(launched[0]->transform().position(), (platform::Vector3{1, 2, 3}));
  EXPECT_TRUE(Object("Cut").GetComponent<platform::AudioSource>()->isPlaying());
  // This brings the total to 2.55 s, just past the timeout's length of 2.5 s.
  Run(2.0f);
  EXPECT_TRUE(AllCutScenesScript::fadeInOutInfo);
}

TEST_F(CutSceneFlagsTest, WaterIsDroppedInTheRescueIntros) {
  Start(19);
  Run(0.75f);
  EXPECT_TRUE(Launched().empty());
  Run(0.1f);
  ASSERT_EQ(Launched().size(), 1u);
  EXPECT_EQ(Launched()[0]->name(), "Water");
  // Level 2 launches neither object during its first second.
  Start(2);
  Run(1.0f);
  EXPECT_TRUE(Launched().empty());
}

}  // namespace
}  // namespace presentation
