#include "presentation/CutSceneCraftStunt.h"

#include <gtest/gtest.h>

#include "platform/core/Vector3.h"
#include "presentation/AllCutScenesScript.h"
#include "tests/play/PlayTestScene.h"

namespace presentation {
namespace {

using play::test::json;

json Trigger(const std::string& name, const std::string& tag, float z) {
  return {{"name", name},
          {"tag", tag},
          {"position", {0, 100, z}},
          {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {20, 20, 4}}}}}};
}

// A cut-scene craft (a kinematic trigger body) flown along z through the scene's markers.
class CutSceneCraftStuntTest : public play::test::PlayTestScene {
 protected:
  void Start(int level, const json& markers) {
    store().SetInt("LevelNoOpen", level);
    AllCutScenesScript::fadeInOutInfo = false;
    AllCutScenesScript::part_1_FadeInOutInfo = false;
    json objects = markers;
    objects.push_back({{"name", "StuntCraft"},
                       {"position", {0, 100, -20}},
                       {"components",
                        {{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                         {{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {10, 3, 8}}},
                         {{"type", "CutSceneCraftStunt"}}}}});
    Load(objects);
  }
  // Moves the craft on at 50 units/s to z.
  void FlyTo(float z) {
    platform::Transform& t = Object("StuntCraft").transform();
    while (t.position().z < z) {
      t.SetPosition(t.position() + platform::Vector3{0, 0, 50.0f / 60.0f});
      Frame();
    }
  }
};

// Level 27's first part ends at the part-two marker; a target met within the second after that
// raises nothing, one met later ends the cut-scene. Targets stay in other levels than 9 and 35.
TEST_F(CutSceneCraftStuntTest, MarkersEndThePartsOnceASecond) {
  Start(27, json::array({Trigger("Part2", "part2cutscene", 0), Trigger("Early", "cutsceneenemy", 25),
             Trigger("Target", "cutsceneenemy", 100)}));
  FlyTo(5);
  EXPECT_TRUE(AllCutScenesScript::part_1_FadeInOutInfo);
  EXPECT_FALSE(AllCutScenesScript::fadeInOutInfo);
  FlyTo(35);
  EXPECT_FALSE(AllCutScenesScript::fadeInOutInfo) << "within a second of the last contact";
  FlyTo(105);
  EXPECT_TRUE(AllCutScenesScript::fadeInOutInfo);
  EXPECT_NE(Find("Early"), nullptr);
  EXPECT_NE(Find("Target"), nullptr);
}

TEST_F(CutSceneCraftStuntTest, BalloonIntrosTakeTheTargetAway) {
  for (int level : {9, 35}) {
    Start(level, json::array({Trigger("Balloon", "cutsceneenemy", 0)}));
    FlyTo(5);
    EXPECT_TRUE(AllCutScenesScript::fadeInOutInfo) << level;
    Frame();
    EXPECT_EQ(Find("Balloon"), nullptr) << level;
  }
}

TEST_F(CutSceneCraftStuntTest, CutSceneDataGoesFourSecondsAfterItStarts) {
  store().SetInt("LevelNoOpen", 2);
  Load({{{"name", "Spent"}, {"components", {{{"type", "DestroyCutSceneData"}}}}}});
  Run(3.9f);
  EXPECT_NE(Find("Spent"), nullptr);
  Run(0.2f);
  EXPECT_EQ(Find("Spent"), nullptr);
}

}  // namespace
}  // namespace presentation
