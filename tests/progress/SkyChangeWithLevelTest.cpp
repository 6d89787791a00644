/*
 * Checks how the stored level number sets up the sky and the rain when a gameplay scene starts.
 * Start stores the level, loads a scene with known authored values and runs one frame, after which
 * the tests read the fields of the Sky component. A value that differs from the authored one was
 * written by the level's preset, and an authored one was left alone. The last test stands apart
 * and covers how a misspelt name in a scene file is handled.
 */
#include "progress/SkyChangeWithLevel.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Sky.h"
#include "platform/store/SaveStore.h"

namespace progress {
namespace {

// Authored values that no preset writes, so a test can tell "left alone" from "written".
constexpr const char* kScene = R"({"objects": [
  {"name": "Sky", "components": [{"type": "Sky",
    "atmosphere": {"brightness": 3.0, "fogginess": 0.25},
    "day": {"lightIntensity": 0.3},
    "night": {"lightIntensity": 0.2, "shadowStrength": 0.2, "ambientMultiplier": 0.2, "reflectionMultiplier": 0.2},
    "clouds": {"sharpness": 7.0},
    "ambient": {"mode": 1, "saturation": 2.0},
    "ambientLight": [0.3, 0.3, 0.3, 1]}]},
  {"name": "RainNear"}, {"name": "RainFar"},
  {"name": "Level", "components": [{"type": "SkyChangeWithLevel", "_sky": "Sky", "rain": ["RainNear", "RainFar"]}]}
]})";

class SkyChangeWithLevelTest : public ::testing::Test {
 protected:
  void Start(int level) {
    platform::SaveStore::Get().OpenMemory();
    // The level has to be in the store before the frame below, in which the component applies it.
    platform::SaveStore::Get().SetInt("LevelNoOpen", level);
    platform::LogCapture log;
    ASSERT_TRUE(engine.scenes().LoadNowFromText(kScene, "sky.json", "SceneGamePlayLevels"));
    ASSERT_EQ(log.Text(), "");
    engine.RunFrame(1.0f / 60.0f);
    // Looked up after every load, because a pointer from an earlier scene must not be used once
    // that scene is replaced.
    sky = engine.activeScene().FindPath("Sky")->GetComponent<platform::Sky>();
  }
  // Both rain objects must be switched together, so one that differs is reported here and the
  // state of the near one stands for both.
  bool RainShown() {
    const bool near = engine.activeScene().FindPath("RainNear")->activeSelf();
    EXPECT_EQ(engine.activeScene().FindPath("RainFar")->activeSelf(), near);
    return near;
  }

  platform::Engine engine;
  platform::Sky* sky = nullptr;
};

TEST_F(SkyChangeWithLevelTest, Level6UsesTheNightValuesWithTheAmbientOverride) {
  Start(6);
  EXPECT_FALSE(RainShown());
  EXPECT_FLOAT_EQ(sky->atmosphere.brightness, 1.5f);
  EXPECT_FLOAT_EQ(sky->atmosphere.fogginess, 0.25f);  // preset E leaves it
  EXPECT_FLOAT_EQ(sky->day.lightIntensity, 1.0f);
  EXPECT_FLOAT_EQ(sky->night.lightIntensity, 6.38f);
  EXPECT_FLOAT_EQ(sky->night.shadowStrength, 1.0f);
  EXPECT_FLOAT_EQ(sky->night.ambientMultiplier, 4.81f);
  EXPECT_FLOAT_EQ(sky->night.reflectionMultiplier, 1.0f);
  EXPECT_FLOAT_EQ(sky->clouds.size, 2.0f);
  EXPECT_FLOAT_EQ(sky->clouds.coverage, 0.5f);
  // Cloud size and coverage are written, but sharpness and the ambient saturation below keep their
  // authored 7 and 2.
  EXPECT_FLOAT_EQ(sky->clouds.sharpness, 7.0f);
  EXPECT_FLOAT_EQ(sky->ambient.saturation, 2.0f);
  // The scene authors mode 1 and a grey light of 0.3, so both this mode and the colour below come
  // from the override.
  EXPECT_EQ(sky->ambient.mode, 0);
  EXPECT_EQ(sky->ambientLight, (platform::Color{0.0f, 0.5862f, 1.0f, 1.0f}));
}

// Shares the night values 6.38 and 4.81 with level 6, but the ambient mode stays at 1 and the
// light at the authored grey.
TEST_F(SkyChangeWithLevelTest, Level32UsesTheNightValuesButKeepsTheAmbientLight) {
  Start(32);
  EXPECT_FALSE(RainShown());
  EXPECT_FLOAT_EQ(sky->night.lightIntensity, 6.38f);
  EXPECT_FLOAT_EQ(sky->night.ambientMultiplier, 4.81f);
  EXPECT_FLOAT_EQ(sky->atmosphere.contrast, 1.5f);
  EXPECT_EQ(sky->ambient.mode, 1);
  EXPECT_EQ(sky->ambientLight, (platform::Color{0.3f, 0.3f, 0.3f, 1.0f}));
}

TEST_F(SkyChangeWithLevelTest, PresetsWriteOnlyTheirOwnValues) {
  Start(7);  // B: the only preset with an ambient saturation
  EXPECT_FLOAT_EQ(sky->ambient.saturation, 5.0f);
  // The night light keeps its authored 0.2, while the ambient mode below changes from 1 to 0.
  EXPECT_FLOAT_EQ(sky->night.lightIntensity, 0.2f);
  EXPECT_EQ(sky->ambient.mode, 0);

  // Starting again reloads the authored scene, so the saturation of 5 and ambient mode 0 from
  // level 7 do not carry over.
  Start(2);  // H: brightness and fogginess only, rain as authored
  EXPECT_TRUE(RainShown());
  EXPECT_FLOAT_EQ(sky->atmosphere.brightness, 0.6f);
  EXPECT_FLOAT_EQ(sky->atmosphere.fogginess, 1.0f);
  // The scene does not author this field and the preset leaves it, so 1 is the value the component
  // starts with.
  EXPECT_FLOAT_EQ(sky->atmosphere.rayleighMultiplier, 1.0f);
  EXPECT_FLOAT_EQ(sky->day.lightIntensity, 0.3f);
  EXPECT_FLOAT_EQ(sky->clouds.sharpness, 7.0f);
  EXPECT_EQ(sky->ambient.mode, 1);
}

TEST_F(SkyChangeWithLevelTest, LevelOutsideTheCatalogueLeavesSkyAndRainAsAuthored) {
  // Neither number has a preset, so brightness stays at 3 and the rain objects stay shown.
  for (int level : {0, 41}) {
    Start(level);
    EXPECT_TRUE(RainShown());
    EXPECT_FLOAT_EQ(sky->atmosphere.brightness, 3.0f);
    EXPECT_EQ(sky->ambient.mode, 1);
  }
}

// The misspelt "coverge" is logged with the file's name, and the correct "coverage" beside it
// still takes effect, so one typo does not discard the rest of its group.
TEST(Sky, SceneFileNamesAnUnknownGroupMember) {
  platform::Engine engine;
  platform::LogCapture log;
  engine.scenes().LoadNowFromText(
      R"({"objects": [{"name": "Sky", "components": [{"type": "Sky", "clouds": {"coverge": 0.9, "coverage": 0.7}}]}]})",
      "typo.json");
  EXPECT_TRUE(log.Contains("typo.json")) << log.Text();
  EXPECT_TRUE(log.Contains("coverge")) << log.Text();
  EXPECT_FLOAT_EQ(engine.activeScene().FindPath("Sky")->GetComponent<platform::Sky>()->clouds.coverage, 0.7f);
}

}  // namespace
}  // namespace progress
