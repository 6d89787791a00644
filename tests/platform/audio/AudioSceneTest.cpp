// Sources in scene files: clips by name, playing on wake, copies, and bad clip fields.
#include <gtest/gtest.h>

#include "AudioTestScene.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

using namespace platform;
using audiotest::AudioScene;

namespace {

// Loads small scenes from JSON text and checks the sources that come out of them. The first test
// follows a good scene from loading through one frame to playing sources, then copies one of them.
// The second loads bad clip fields and reads the captured log, where each message must name the
// scene, the object and the field.
constexpr const char* kScene = R"({"objects": [
  {"name": "Craft", "position": [0, 0, 30], "components": [
    {"type": "AudioSource", "clip": "engine_jet", "loop": true, "volume": 0.5, "spatialBlend": 1,
     "minDistance": 50, "maxDistance": 1000, "rolloffMode": 1, "dopplerLevel": 0}]},
  {"name": "Button", "components": [{"type": "AudioSource", "clip": "click", "playOnAwake": false}]},
  {"name": "Silent", "components": [{"type": "AudioSource", "clip": null}]}
]})";

TEST_F(AudioScene, SceneFilesNameClipsAndSourcesPlayOnWake) {
  ASSERT_TRUE(engine.scenes().LoadNowFromText(kScene, "fixture.json"));
  engine.RunFrame(0.05f);
  auto* craft = GameObject::Find("Craft")->GetComponent<AudioSource>();
  auto* button = GameObject::Find("Button")->GetComponent<AudioSource>();
  ASSERT_TRUE(craft && craft->clip);
  EXPECT_EQ(craft->clip->name(), "engine_jet");
  EXPECT_TRUE(craft->isPlaying());
  EXPECT_EQ(craft->rolloffMode, AudioRolloffMode::Linear);
  EXPECT_NEAR(craft->outputVolume(), 0.5f, 1e-4) << "30 units is inside the min distance";
  EXPECT_FALSE(button->isPlaying());
  // Like Craft, this object leaves playOnAwake out, so it is the null clip that keeps it from
  // playing.
  EXPECT_FALSE(GameObject::Find("Silent")->GetComponent<AudioSource>()->isPlaying());

  // A copy shares the clip and starts on its own.
  GameObject* copy = Instantiate(craft->gameObject());
  auto* copied = copy->GetComponent<AudioSource>();
  EXPECT_EQ(copied->clip, craft->clip);
  EXPECT_TRUE(copied->isPlaying());
  engine.RunFrame(0.5f);
  // Both advance by the same 0.5 s, so the gap stays at the single 0.05 s frame the original ran
  // before it was copied.
  EXPECT_NEAR(craft->time() - copied->time(), 0.05f, 1e-3);
}

TEST_F(AudioScene, BadClipFieldsAreReportedWithTheirPlace) {
  // The capture has to exist before the load, since the messages are logged while the scene is
  // read.
  LogCapture log;
  engine.scenes().LoadNowFromText(R"({"objects": [
    {"name": "A", "components": [{"type": "AudioSource", "clip": "no_such_clip"}]},
    {"name": "B", "components": [{"type": "AudioSource", "clip": 3}]}]})",
                                  "bad.json");
  EXPECT_TRUE(log.Contains("bad.json: A: field 'clip': unknown sound clip 'no_such_clip'")) << log.Text();
  EXPECT_TRUE(log.Contains("bad.json: B: field 'clip': expected a sound clip name, got an integer")) << log.Text();
  // A bad field costs only that field: the object and its source are still made, with no clip.
  EXPECT_FALSE(GameObject::Find("A")->GetComponent<AudioSource>()->clip);
}

}  // namespace
