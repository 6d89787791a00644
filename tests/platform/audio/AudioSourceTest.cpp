// What game logic sees of playing sounds, on the silent backend that headless runs use.
#include <gtest/gtest.h>

#include "AudioTestScene.h"
#include "platform/core/Log.h"
#include "CaseName.h"

using namespace platform;
using audiotest::AudioScene;
using audiotest::ClipOf;

namespace {

// Drives sources through play, pause, stop, disable and destroy, and checks isPlaying and time as
// game code would read them. Time moves only when the fixture's Run steps the engine in 0.05 s
// frames, so clip positions can be predicted without waiting. Clips are made with exact lengths,
// and the checks sit clear of the moments where a clip ends. Listener pause, engine pause and a
// source's own pause are tested apart because they reach different sets of sources.
struct ClockCase {
  const char* name;
  float pitch;
  bool loop;
  float timeScale;
  float elapsed;
  bool playing;
  float time;
};

class SourceClock : public AudioScene, public ::testing::WithParamInterface<ClockCase> {};

// A 0.5 s clip, played and left to run.
TEST_P(SourceClock, RunsOnRealTimeAtItsPitch) {
  const ClockCase& c = GetParam();
  AudioSource* s = Source("Source", ClipOf(0.5f));
  s->pitch = c.pitch;
  s->loop = c.loop;
  Time::SetTimeScale(c.timeScale);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  Run(c.elapsed);
  EXPECT_EQ(s->isPlaying(), c.playing);
  EXPECT_NEAR(s->time(), c.time, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, SourceClock,
                         ::testing::Values(ClockCase{"Midway", 1, false, 1, 0.3f, true, 0.3f},
                                           ClockCase{"EndedAfterItsLength", 1, false, 1, 0.55f, false, 0},
                                           ClockCase{"DoublePitchEndsInHalfTheTime", 2, false, 1, 0.3f, false, 0},
                                           ClockCase{"HalfPitch", 0.5f, false, 1, 0.8f, true, 0.4f},
                                           ClockCase{"LoopWrapsAround", 1, true, 1, 1.3f, true, 0.3f},
                                           ClockCase{"TimeScaleZeroDoesNotStopSound", 1, false, 0, 0.3f, true, 0.3f}),
                         audiotest::CaseName());

TEST_F(AudioScene, OneShotsOverlapAndEndAfterTheirOwnLength) {
  AudioSource* s = Source("Explosions");
  const AudioClipHandle bang = ClipOf(0.4f, "bang");
  s->PlayOneShot(bang, 0.9f);
  Run(0.2f);
  s->PlayOneShot(bang, 2.0f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0) << "one-shots have no clip time";
  // At 0.5 s the first, started at 0, ended at 0.4; the second, started at 0.2, lasts until 0.6.
  Run(0.3f);  // the first has ended, the second is halfway
  EXPECT_TRUE(s->isPlaying());
  Run(0.25f);
  EXPECT_FALSE(s->isPlaying());

  // A one-shot plays over the looping clip and leaves it alone.
  s->clip = ClipOf(1.0f);
  s->loop = true;
  s->Play();
  s->PlayOneShot(bang);
  Run(0.5f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5f, 1e-3);
  // The earlier one-shot lasted 0.4 s and is over by now, so a new one is needed for Stop to have
  // something to end.
  s->PlayOneShot(bang);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  Run(0.1f);
  EXPECT_FALSE(s->isPlaying()) << "Stop ends the one-shots too";
}

TEST_F(AudioScene, ListenerPauseHoldsEverySourceThatDoesNotIgnoreIt) {
  AudioSource* music = Source("Music", ClipOf(10));
  AudioSource* menu = Source("Menu", ClipOf(10));
  AudioSource* shots = Source("Shots");
  menu->ignoreListenerPause = true;
  music->Play();
  menu->Play();
  Run(0.5f);
  AudioListener::pause = true;
  // Started during the pause, this 0.2 s clip must survive a full second of frames and end only
  // after the pause is lifted.
  shots->PlayOneShot(ClipOf(0.2f));
  Run(1.0f);
  EXPECT_NEAR(music->time(), 0.5f, 1e-3);
  EXPECT_NEAR(menu->time(), 1.5f, 1e-3);
  EXPECT_TRUE(shots->isPlaying()) << "a paused one-shot must not run out";
  AudioListener::pause = false;
  Run(0.5f);
  EXPECT_NEAR(music->time(), 1.0f, 1e-3);
  EXPECT_FALSE(shots->isPlaying());
}

TEST_F(AudioScene, EnginePauseHoldsEverything) {
  AudioSource* s = Source("Music", ClipOf(10));
  // The flag exempts a source from the listener's pause only; the engine's pause must hold it all
  // the same.
  s->ignoreListenerPause = true;
  s->Play();
  Run(0.5f);
  engine.NotifyPause(true);
  Run(1.0f);
  EXPECT_NEAR(s->time(), 0.5f, 1e-3);
  engine.NotifyPause(false);
  Run(0.5f);
  EXPECT_NEAR(s->time(), 1.0f, 1e-3);
}

TEST_F(AudioScene, PauseHoldsTheSourceUntilUnPauseAndPlayStartsAgain) {
  AudioSource* s = Source("Engine", ClipOf(2));
  s->Play();
  Run(0.5f);
  s->Pause();
  // A paused source reports that it is not playing but keeps its position, which is where UnPause
  // picks it up.
  EXPECT_FALSE(s->isPlaying());
  Run(0.5f);
  EXPECT_NEAR(s->time(), 0.5f, 1e-3);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  Run(0.25f);
  EXPECT_NEAR(s->time(), 0.75f, 1e-3);
  // Play on a source that is already running starts it over, and the new position shows before any
  // frame has run.
  s->Play();
  EXPECT_NEAR(s->time(), 0.0f, 1e-3);
  s->SetTime(1.5f);
  Run(0.25f);
  EXPECT_NEAR(s->time(), 1.75f, 1e-3);
}

TEST_F(AudioScene, DisablingTheSourceOrItsObjectStopsIt) {
  AudioSource* s = Source("Engine", ClipOf(5));
  s->Play();
  Run(0.5f);
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  {
    // Play on a disabled source does nothing but log a message that names the object.
    LogCapture log;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.Contains("disabled sound source of 'Engine'")) << log.Text();
  }
  // Enabling again plays from the start when the source plays on wake.
  s->playOnAwake = true;
  s->SetEnabled(true);
  EXPECT_TRUE(s->isPlaying());
  Run(0.25f);
  EXPECT_NEAR(s->time(), 0.25f, 1e-3);

  s->gameObject().SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  Ref<AudioSource> ref(s);
  s->gameObject().SetActive(true);
  // The one-shot lasts 1 s, so it is still under way when the object is destroyed and the system
  // has to drop it.
  s->PlayOneShot(ClipOf(1));
  Destroy(&s->gameObject());
  Run(0.1f);
  EXPECT_FALSE(ref);
  Run(1.0f);  // the system must not touch the destroyed source
}

TEST_F(AudioScene, AMissingClipPlaysNothing) {
  AudioSource* s = Source("Empty");
  s->Play();
  s->PlayOneShot(nullptr);
  EXPECT_FALSE(s->isPlaying());
  // Unlike the null handle above, this is a real clip with no samples, so its length is zero.
  s->clip = std::make_shared<const AudioClip>("empty", std::vector<float>{}, 1, 22050);
  s->Play();
  Run(0.05f);
  EXPECT_FALSE(s->isPlaying());
}

}  // namespace
