/*
 * Loads small JSON scenes into a real engine and steps its frames by hand to check two components:
 * one switches on the craft model picked by the stored PlaneInUse, the other turns an arrow
 * towards tagged objects according to the stored LevelNoOpen. Each test writes the store, then
 * loads the scene, then runs frames and looks at the objects. The store is a singleton shared by
 * the tests, so the fixture reopens it in memory before each one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/store/SaveStore.h"
#include "play/CheckForAirCraft.h"
#include "play/LookAtCheckPoints.h"

namespace play {
namespace {

using nlohmann::json;
using platform::Vector3;

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::SaveStore::Get().OpenMemory(); }
  platform::SaveStore& store() { return platform::SaveStore::Get(); }

  // Text logged while loading fails the check, so a scene must load silently. The ASSERT macros
  // return from this helper only; the calling test carries on after a failure.
  void Load(const json& scene) {
    platform::LogCapture log;
    ASSERT_TRUE(engine.scenes().LoadNowFromText(scene.dump(), "fixture.json"));
    ASSERT_EQ(log.Text(), "");
  }
  platform::GameObject& Object(const std::string& path) {
    platform::GameObject* g = engine.activeScene().FindPath(path);
    EXPECT_NE(g, nullptr) << path;
    return *g;
  }

  platform::Engine engine;
};

// Builds twelve models, M0 to M11, with M0 alone active. The place in Craft is the craft number,
// so entry 9 is the path "Player/M9".
json CraftScene() {
  json models = json::array();
  json refs = json::array();
  for (int i = 0; i < 12; ++i) {
    models.push_back({{"name", "M" + std::to_string(i)}, {"active", i == 0}});
    refs.push_back("Player/M" + std::to_string(i));
  }
  return {{"objects",
           {{{"name", "Player"}, {"children", models}},
            {{"name", "Setup"}, {"components", {{{"type", "CheckForAirCraft"}, {"Craft", refs}}}}}}}};
}

TEST_F(SceneTest, CraftModelFollowsTheChosenCraft) {
  store().SetInt("PlaneInUse", 9);
  Load(CraftScene());
  engine.RunFrame(1 / 60.f);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Object("Player/M" + std::to_string(i)).activeSelf(), i == 9) << i;
  EXPECT_EQ(CheckForAirCraft::_CheckedCraftInSceneActive, 9);
}

TEST_F(SceneTest, CraftNumberOutOfRangeLeavesTheModelsAsAuthored) {
  // The static outlives a test, so it gets a known value first. Valid numbers run from 0 to 11,
  // which makes 12 the first one outside; finding 4 again afterwards shows that nothing was
  // written.
  CheckForAirCraft::_CheckedCraftInSceneActive = 4;
  store().SetInt("PlaneInUse", 12);
  Load(CraftScene());
  engine.RunFrame(1 / 60.f);
  EXPECT_TRUE(Object("Player/M0").activeSelf());
  EXPECT_FALSE(Object("Player/M4").activeSelf());
  EXPECT_EQ(CheckForAirCraft::_CheckedCraftInSceneActive, 4);
}

// The arrow at the origin looking along +z, a ring far to the right (+x), a balloon ("stunt")
// straight behind and a finish line far to the left.
json ArrowScene(bool withFinish, float speed) {
  json objects = {{{"name", "Arrow"}, {"components", {{{"type", "LookAtCheckPoints"}, {"speed", speed}}}}},
                  {{"name", "Ring"}, {"tag", "RingsCheckPoints"}, {"position", {500, 0, 0}}},
                  {{"name", "Balloon"}, {"tag", "stunt"}, {"position", {0, 0, -500}}}};
  if (withFinish) objects.push_back({{"name", "Line"}, {"tag", "Finish"}, {"position", {-500, 0, 0}}});
  return {{"objects", objects}};
}

// The angle is in degrees: a quarter turn less one frame of 0.1 rad leaves about 90 - 5.7 = 84.3.
float AngleTo(const platform::GameObject& arrow, Vector3 direction) {
  return Vector3::Angle(arrow.transform().forward(), direction);
}

TEST_F(SceneTest, ArrowTurnsAtItsRateAndSettlesOnTheRing) {
  store().SetInt("LevelNoOpen", 9);  // the balloons are not followed
  Load(ArrowScene(false, 1.0f));
  engine.RunFrame(0.1f);
  // One frame turns by at most speed x dt = 0.1 rad towards the ring.
  EXPECT_NEAR(AngleTo(Object("Arrow"), Vector3::right()), 90 - 0.1f * platform::Mathf::Rad2Deg, 0.05f);
  // A quarter turn is 1.57 rad, or about 16 frames at 0.1 rad each; the remaining frames show that
  // the arrow stays there.
  for (int i = 0; i < 30; ++i) engine.RunFrame(0.1f);
  EXPECT_LT(AngleTo(Object("Arrow"), Vector3::right()), 0.5f);
  EXPECT_NEAR(Object("Arrow").transform().up().y, 1.0f, 1e-4f);
}

TEST_F(SceneTest, ArrowFollowsStuntsOutsideRacesAndBalloonLevels) {
  // Level 1 follows cages tagged "stunt".
  store().SetInt("LevelNoOpen", 1);
  Load({{"objects",
         {{{"name", "Arrow"}, {"components", {{{"type", "LookAtCheckPoints"}, {"speed", 10}}}}},
          {{"name", "Cage"}, {"tag", "stunt"}, {"position", {0, 0, -500}}}}}});
  // At speed 10 a frame turns by up to 1 rad, so ten frames are ample for the half turn.
  for (int i = 0; i < 10; ++i) engine.RunFrame(0.1f);
  EXPECT_LT(AngleTo(Object("Arrow"), Vector3::back()), 0.5f);
}

TEST_F(SceneTest, RacesAndTheBalloonLevelIgnoreStunts) {
  for (int level : {3, 9, 15, 18}) {
    store().SetInt("LevelNoOpen", level);
    Load({{"objects",
           {{{"name", "Arrow"}, {"components", {{{"type", "LookAtCheckPoints"}, {"speed", 10}}}}},
            {{"name", "Balloon"}, {"tag", "stunt"}, {"position", {0, 0, -500}}}}}});
    // Ten frames would be enough to turn right round, so an arrow still facing forward had no
    // target.
    for (int i = 0; i < 10; ++i) engine.RunFrame(0.1f);
    EXPECT_LT(AngleTo(Object("Arrow"), Vector3::forward()), 1e-3f) << level;
  }
}

TEST_F(SceneTest, WithRingAndFinishTheArrowSettlesOnTheFinish) {
  store().SetInt("LevelNoOpen", 3);
  Load(ArrowScene(true, 1.0f));
  for (int i = 0; i < 40; ++i) engine.RunFrame(0.1f);
  // Ring and finish lie a quarter turn to opposite sides, so the final direction tells which one
  // won.
  EXPECT_LT(AngleTo(Object("Arrow"), Vector3::left()), 0.5f);
}

}  // namespace
}  // namespace play
