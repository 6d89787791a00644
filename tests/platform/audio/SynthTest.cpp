// The game's synthesised sounds: all there, the same every time, made only when first heard,
// loops without a seam and one-shots that start and end at rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/Synth.h"
#include "CaseName.h"

using namespace platform;

namespace {

// How far the samples just after a loop's seam are from where the wave was heading (second
// difference across the seam), relative to the usual second difference inside the clip. A loop
// that does not close bends sharply there; one that does looks like anywhere else.
double SeamBend(const std::vector<float>& data, int channels, int channel) {
  const long frames = static_cast<long>(data.size() / channels);
  auto at = [&](long i) { return static_cast<double>(data[((i % frames + frames) % frames) * channels + channel]); };
  auto bend = [&](long i) { return at(i) - 2 * at(i - 1) + at(i - 2); };
  double sum = 0;
  for (long i = 2; i < frames; ++i) sum += bend(i) * bend(i);
  const double usual = std::sqrt(sum / (frames - 2));
  return std::max(std::fabs(bend(frames)), std::fabs(bend(frames + 1))) / usual;
}

struct Expected {
  const char* name;
  float minLength, maxLength;
  int channels;
  bool loop;
};

class Clips : public ::testing::TestWithParam<Expected> {};

TEST_P(Clips, AreMadeFromTheirName) {
  const Expected& e = GetParam();
  AudioClipHandle clip = Synth::Make(e.name);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), e.name);
  EXPECT_EQ(clip->channels(), e.channels);
  EXPECT_EQ(clip->frequency(), Synth::kSampleRate);
  EXPECT_GE(clip->length(), e.minLength);
  EXPECT_LE(clip->length(), e.maxLength);
  EXPECT_EQ(Synth::IsLoop(e.name), e.loop);

  EXPECT_FALSE(clip->made()) << "the length is known before the samples are made";
  const AudioClip::Samples& samples = clip->data();
  EXPECT_EQ(samples.size(), static_cast<size_t>(clip->samples()) * e.channels);
  EXPECT_EQ(Synth::Render(e.name), samples) << "the same samples every time, as many as the clip's length says";
  std::vector<float> data(samples.size());
  std::transform(samples.begin(), samples.end(), data.begin(), AudioClip::ToFloat);
  float peak = 0;
  for (float v : data) peak = std::max(peak, std::fabs(v));
  EXPECT_GT(peak, 0.3f) << "audible";
  EXPECT_LE(peak, 0.95f) << "headroom, so a few together do not clip";

  for (int ch = 0; ch < clip->channels(); ++ch) {
    if (e.loop) {
      EXPECT_LT(SeamBend(data, e.channels, ch), 6.0) << "channel " << ch;
    } else {
      EXPECT_EQ(data[ch], 0.0f) << "starts at rest";
      EXPECT_EQ(data[data.size() - e.channels + ch], 0.0f) << "ends at rest";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, Clips,
                         ::testing::Values(Expected{"engine_propeller", 0.5f, 4, 1, true},
                                           Expected{"engine_turboprop", 0.5f, 4, 1, true},
                                           Expected{"engine_jet", 0.5f, 4, 1, true},
                                           Expected{"wind", 1, 8, 1, true},
                                           Expected{"explosion", 0.8f, 3, 1, false},
                                           Expected{"laser", 0.1f, 1, 1, false},
                                           Expected{"click", 0.01f, 0.2f, 1, false},
                                           Expected{"alarm", 0.2f, 0.3f, 1, false},  // repeats every 0.3 s
                                           Expected{"water", 0.3f, 2, 1, false},
                                           Expected{"coin", 0.1f, 1, 1, false},
                                           Expected{"clap", 1, 5, 1, false},
                                           Expected{"missile_launch", 0.5f, 3, 1, false},
                                           Expected{"music_menu", 20, 40, 2, true},
                                           Expected{"music_play", 20, 40, 2, true}),
                         audiotest::CaseName());

TEST(Synth, KnowsExactlyTheGamesClips) {
  EXPECT_EQ(Synth::Names().size(), 14u);
  EXPECT_FALSE(Synth::Make("engine"));
  EXPECT_FALSE(Synth::Make(""));
}

TEST(Synth, TheSeamCheckCatchesALoopThatDoesNotClose) {
  // 440.5 Hz over one second stops half a cycle short of where it began.
  std::vector<float> open(22050);
  for (size_t i = 0; i < open.size(); ++i) open[i] = 0.5f * std::sin(6.2831853f * 440.5f * i / 22050 + 0.3f);
  EXPECT_GT(SeamBend(open, 1, 0), 6.0);
}

TEST(AudioClipLibrary, MakesEachClipOnceAndKnowsNoOthers) {
  AudioClipHandle wind = AudioClipLibrary::Get("wind");
  ASSERT_TRUE(wind);
  EXPECT_EQ(AudioClipLibrary::Get("wind"), wind);
  EXPECT_FALSE(AudioClipLibrary::Get("no_such_clip"));
  EXPECT_FALSE(AudioClipLibrary::Get("../scenes/SceneMenu"));
}

}  // namespace
