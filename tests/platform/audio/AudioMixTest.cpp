// What each source hands to the output: volume after mute, master volume and roll-off, and
// pitch after doppler.
#include <gtest/gtest.h>

#include "AudioTestScene.h"
#include "CaseName.h"

using namespace platform;
using audiotest::AudioScene;
using audiotest::ClipOf;

namespace {

// Checks the volume and pitch that a source reports once it has been mixed, with tables of cases
// for roll-off, volume and doppler, plus one test in which the listener moves. Each test makes a
// source through the shared scene fixture, sets its fields, calls Play, runs frames and only then
// reads outputVolume or outputPitch. The expected numbers are worked out from the distance, gain
// and speed in each case, so a change to a formula shows up as a wrong number in a named case.
struct RolloffCase {
  const char* name;
  AudioRolloffMode mode;
  float spatialBlend;
  float distance;
  float volume;
};

class Rolloff : public AudioScene, public ::testing::WithParamInterface<RolloffCase> {};

// Min distance 10, max distance 100, listener at the origin.
TEST_P(Rolloff, VolumeFollowsDistanceBetweenMinAndMax) {
  const RolloffCase& c = GetParam();
  // The offset lies on one axis, so the distance to the listener is exactly the case's distance.
  AudioSource* s = Source("Source", ClipOf(5), {0, 0, -c.distance});
  s->rolloffMode = c.mode;
  s->spatialBlend = c.spatialBlend;
  s->minDistance = 10;
  s->maxDistance = 100;
  s->Play();
  Run(0.05f);
  EXPECT_NEAR(s->outputVolume(), c.volume, 1e-4);
}

constexpr auto kLog = AudioRolloffMode::Logarithmic;
constexpr auto kLinear = AudioRolloffMode::Linear;
// Logarithmic gain is min / distance, with the distance held between min and max: 10 / 40 = 0.25,
// and at 1000 it stays 10 / 100 = 0.1. Linear gain is (max - distance) / (max - min), so (100 -
// 55) / 90 = 0.5, and it does reach zero. The blend mixes that gain with full volume: at 100 with
// blend 0.5 it is 0.5 * 1 + 0.5 * 0 = 0.5.
INSTANTIATE_TEST_SUITE_P(Cases, Rolloff,
                         ::testing::Values(RolloffCase{"LogInsideMin", kLog, 1, 5, 1},
                                           RolloffCase{"LogAtMin", kLog, 1, 10, 1},
                                           RolloffCase{"LogInverse", kLog, 1, 40, 0.25f},
                                           RolloffCase{"LogAtMax", kLog, 1, 100, 0.1f},
                                           RolloffCase{"LogNoQuieterBeyondMax", kLog, 1, 1000, 0.1f},
                                           RolloffCase{"LinearAtMin", kLinear, 1, 10, 1},
                                           RolloffCase{"LinearHalfway", kLinear, 1, 55, 0.5f},
                                           RolloffCase{"LinearSilentAtMax", kLinear, 1, 100, 0},
                                           RolloffCase{"LinearSilentBeyondMax", kLinear, 1, 500, 0},
                                           RolloffCase{"FlatSoundIgnoresDistance", kLinear, 0, 500, 1},
                                           RolloffCase{"HalfBlendHalfway", kLinear, 0.5f, 100, 0.5f}),
                         audiotest::CaseName());

TEST_F(AudioScene, RolloffIsMeasuredFromTheListenerAsItMoves) {
  AudioSource* s = Source("Beacon", ClipOf(5), {0, 0, 100});
  s->rolloffMode = AudioRolloffMode::Linear;
  s->spatialBlend = 1;
  // The min distance is left at its default, which the later expectation takes as 1: (100 - 50.5)
  // / (100 - 1) = 0.5.
  s->maxDistance = 100;
  s->Play();
  Run(0.05f);
  EXPECT_NEAR(s->outputVolume(), 0, 1e-4);
  ears->transform().SetPosition({0, 0, 49.5f});  // 50.5 from the source, halfway from 1 to 100
  Run(0.05f);
  EXPECT_NEAR(s->outputVolume(), 0.5f, 1e-4);
}

struct VolumeCase {
  const char* name;
  float volume;
  bool mute;
  float master;
  bool ignoreMaster;
  float expected;
};

class Volume : public AudioScene, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(Volume, MuteAndMasterVolumeApply) {
  const VolumeCase& c = GetParam();
  AudioSource* s = Source("Source", ClipOf(5));
  s->volume = c.volume;
  s->mute = c.mute;
  s->ignoreListenerVolume = c.ignoreMaster;
  // The master volume is static and so shared by all tests in the process; the fixture sets it
  // back to 1 before and after each test.
  AudioListener::volume = c.master;
  s->Play();
  Run(0.05f);
  EXPECT_NEAR(s->outputVolume(), c.expected, 1e-5);
  EXPECT_TRUE(s->isPlaying()) << "a muted source keeps playing";
}

// The source volume is held to 0..1 and multiplied by the master, 0.8 * 0.5 = 0.4. Ignoring the
// master skips only that factor, so mute still gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, Volume,
                         ::testing::Values(VolumeCase{"Plain", 0.8f, false, 1, false, 0.8f},
                                           VolumeCase{"MasterScales", 0.8f, false, 0.5f, false, 0.4f},
                                           VolumeCase{"MasterZeroSilences", 0.8f, false, 0, false, 0},
                                           VolumeCase{"Muted", 0.8f, true, 1, false, 0},
                                           VolumeCase{"MusicIgnoresMaster", 0.15f, false, 0, true, 0.15f},
                                           VolumeCase{"MuteBeatsIgnoringMaster", 0.15f, true, 1, true, 0},
                                           VolumeCase{"BelowZeroIsSilence", -0.05f, false, 1, false, 0},
                                           VolumeCase{"AboveOneIsFull", 1.5f, false, 1, false, 1}),
                         audiotest::CaseName());

struct DopplerCase {
  const char* name;
  Vector3 sourceVelocity;
  Vector3 listenerVelocity;
  float dopplerLevel;
  float spatialBlend;
  float pitch;  // of a source with pitch 1.5
};

class Doppler : public AudioScene, public ::testing::WithParamInterface<DopplerCase> {};

// The source starts 200 ahead of the listener on +z; both move for a few frames.
TEST_P(Doppler, ShiftsPitchWithTheApproachSpeed) {
  const DopplerCase& c = GetParam();
  AudioSource* s = Source("Jet", ClipOf(5), {0, 0, 200});
  s->pitch = 1.5f;
  s->dopplerLevel = c.dopplerLevel;
  s->spatialBlend = c.spatialBlend;
  s->loop = true;
  s->Play();
  for (int i = 0; i < 4; ++i) {
    // No velocity is handed over, only positions. Each step is velocity times the frame length and
    // comes before the frame, so the movement seen over that frame matches the case's speed.
    s->transform().SetPosition(s->transform().position() + c.sourceVelocity * 0.05f);
    ears->transform().SetPosition(ears->transform().position() + c.listenerVelocity * 0.05f);
    engine.RunFrame(0.05f);
  }
  // Four steps at speed 50 move the sideways source 10 units off the axis at a distance of 200, so
  // a small part of its motion points away from the listener.
  EXPECT_NEAR(s->outputPitch(), c.pitch, 0.015);  // sideways motion gives a trace of shift
}

constexpr float kSound = SpatialSound::kSpeedOfSound;
// The expected pitch is 1.5 * (c + listener speed) / (c - source speed), with speeds positive when
// approaching. The doppler level multiplies the speed, so level 2 at 50 counts as 100. The jump
// covers 1000 units per frame, and its factor stops at 2/3, which is what receding at half the
// speed of sound would give.
INSTANTIATE_TEST_SUITE_P(
    Cases, Doppler,
    ::testing::Values(DopplerCase{"StandingStill", {}, {}, 1, 1, 1.5f},
                      DopplerCase{"SourceApproaching", {0, 0, -50}, {}, 1, 1, 1.5f * kSound / (kSound - 50)},
                      DopplerCase{"SourceReceding", {0, 0, 50}, {}, 1, 1, 1.5f * kSound / (kSound + 50)},
                      DopplerCase{"ListenerApproaching", {}, {0, 0, 50}, 1, 1, 1.5f * (kSound + 50) / kSound},
                      DopplerCase{"CrossingSideways", {50, 0, 0}, {}, 1, 1, 1.5f},
                      DopplerCase{"LevelScalesTheSpeed", {0, 0, -50}, {}, 2, 1, 1.5f * kSound / (kSound - 100)},
                      DopplerCase{"LevelZeroTurnsItOff", {0, 0, -50}, {}, 0, 1, 1.5f},
                      DopplerCase{"FlatSoundHasNone", {0, 0, -50}, {}, 1, 0, 1.5f},
                      DopplerCase{"JumpIsBounded", {0, 0, 20000}, {}, 1, 1, 1.5f * 2 / 3}),
    audiotest::CaseName());

}  // namespace
