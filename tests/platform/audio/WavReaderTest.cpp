// Sound files under content/sounds: the formats we read, the ones we refuse, and that a file
// takes the place of the synthesised clip of the same name.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/WavReader.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "CaseName.h"

using namespace platform;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Low byte first, whatever the host's own byte order, since WAV numbers are little-endian: 0xFFFE
// goes out as FE FF.
void Put16(Bytes& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
void PutTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A WAV file; extensible writes the long format header with the format in its sub-format.
Bytes Wav(unsigned format, unsigned channels, unsigned rate, unsigned bits, const Bytes& data, bool extensible = false) {
  Bytes fmt;
  Put16(fmt, extensible ? 0xFFFE : format);
  Put16(fmt, channels);
  Put32(fmt, rate);
  // Bytes per second, then bytes per frame: 16-bit stereo at 8000 Hz gives 32000 and 4.
  Put32(fmt, rate * channels * bits / 8);
  Put16(fmt, channels * bits / 8);
  Put16(fmt, bits);
  if (extensible) {
    // Bytes still to come in this header: 2 + 4 + 2 + 14 = 22, which makes the chunk 40 bytes long
    // instead of 16.
    Put16(fmt, 22);
    Put16(fmt, bits);
    Put32(fmt, 0);
    Put16(fmt, format);
    fmt.insert(fmt.end(), 14, 0);  // rest of the sub-format GUID
  }
  Bytes out;
  PutTag(out, "RIFF");
  // Counts what follows this field: the WAVE tag, three chunk headers of 8 bytes each (LIST is
  // empty) and the bodies of fmt and data.
  Put32(out, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + 8 + data.size()));
  PutTag(out, "WAVE");
  PutTag(out, "LIST");  // a chunk we do not know comes first and is skipped
  Put32(out, 0);
  PutTag(out, "fmt ");
  Put32(out, static_cast<std::uint32_t>(fmt.size()));
  out.insert(out.end(), fmt.begin(), fmt.end());
  PutTag(out, "data");
  Put32(out, static_cast<std::uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// Passes on the bit pattern of each float, not its value, so that Put32 can fix the byte order.
Bytes Floats(std::initializer_list<float> values) {
  Bytes b;
  for (float f : values) {
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    Put32(b, u);
  }
  return b;
}

struct FormatCase {
  const char* name;
  Bytes file;
  int channels;
  std::vector<float> samples;
};

class WavFormats : public ::testing::TestWithParam<FormatCase> {};

// The tolerance of 1e-4 is about three 16-bit steps, room for rounding in the clip's own sample
// type. Length counts frames: four stereo samples are two frames, 0.00025 s.
TEST_P(WavFormats, DecodeToTheSameSamples) {
  const FormatCase& c = GetParam();
  std::string error;
  AudioClipHandle clip = WavReader::Decode(c.file, "sample", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->channels(), c.channels);
  EXPECT_EQ(clip->frequency(), 8000);
  ASSERT_EQ(clip->data().size(), c.samples.size());
  for (size_t i = 0; i < c.samples.size(); ++i) EXPECT_NEAR(AudioClip::ToFloat(clip->data()[i]), c.samples[i], 1e-4) << i;
  EXPECT_NEAR(clip->length(), static_cast<float>(c.samples.size() / c.channels) / 8000, 1e-7);
}

// Bytes 00 40 are 0x4000, and 16384 / 32768 = 0.5. 8-bit samples are unsigned around 128, so 192
// gives (192 - 128) / 128 = 0.5 and 0 gives -1. 24-bit 00 00 40 is 0x400000 / 0x800000 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavFormats,
    ::testing::Values(
        FormatCase{"Pcm16Stereo", Wav(1, 2, 8000, 16, {0x00, 0x40, 0x00, 0xC0, 0x00, 0x80, 0xFF, 0x7F}), 2,
                   {0.5f, -0.5f, -1.0f, 32767 / 32768.0f}},
        FormatCase{"Pcm8Mono", Wav(1, 1, 8000, 8, {128, 192, 0}), 1, {0, 0.5f, -1}},
        FormatCase{"Pcm24Mono", Wav(1, 1, 8000, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}), 1, {0.5f, -0.5f}},
        FormatCase{"FloatMono", Wav(3, 1, 8000, 32, Floats({0.25f, -0.75f})), 1, {0.25f, -0.75f}},
        FormatCase{"ExtensiblePcm16", Wav(1, 1, 8000, 16, {0x00, 0x20}, true), 1, {0.25f}},
        FormatCase{"TruncatedDataKeepsWholeFrames", [] {
                     Bytes b = Wav(1, 2, 8000, 16, {0x00, 0x40, 0x00, 0xC0, 0x00, 0x80, 0xFF, 0x7F});
                     // Leaves 5 of the 8 data bytes while the chunk header still says 8: one whole
                     // stereo frame of 4 bytes, and a stray byte that must not become a sample.
                     b.resize(b.size() - 3);
                     return b;
                   }(),
                   2, {0.5f, -0.5f}}),
    audiotest::CaseName());

struct BadCase {
  const char* name;
  Bytes file;
  const char* error;
};

class BadWavs : public ::testing::TestWithParam<BadCase> {};

// The case gives only a part of the message to look for, so the reader may word the rest freely.
TEST_P(BadWavs, AreRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(WavReader::Decode(GetParam().file, "bad", error));
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadWavs,
    ::testing::Values(BadCase{"Empty", {}, "not a RIFF WAVE file"},
                      BadCase{"OtherRiff", [] {
                                Bytes b = Wav(1, 1, 8000, 16, {0, 0});
                                // Offset 8 is just past the RIFF tag and the size, where the form
                                // type WAVE stands.
                                std::memcpy(b.data() + 8, "AVI ", 4);
                                return b;
                              }(),
                              "not a RIFF WAVE file"},
                      BadCase{"Adpcm", Wav(2, 1, 8000, 4, {0, 0}), "unsupported sample format 2 with 4 bits"},
                      BadCase{"Surround", Wav(1, 6, 8000, 16, Bytes(12, 0)), "6 channels"},
                      BadCase{"AbsurdRate", Wav(1, 1, 5, 16, {0, 0}), "sample rate 5 Hz"},
                      BadCase{"NoData", [] {
                                Bytes b = Wav(1, 1, 8000, 16, {});
                                // The data chunk is empty, so the last 8 bytes are its header;
                                // without them the file ends after the format chunk.
                                b.resize(b.size() - 8);
                                return b;
                              }(),
                              "no data chunk"},
                      BadCase{"FormatChunkCutShort", [] {
                                Bytes b = Wav(1, 1, 8000, 16, {0, 0});
                                // 12 bytes of RIFF header, 8 of the empty LIST and 8 of the fmt
                                // header make 28, so the format chunk announces 16 bytes and has
                                // none.
                                b.resize(28);
                                return b;
                              }(),
                              "format chunk is too short"}),
    audiotest::CaseName());

// A content folder of our own with a sounds/ folder.
class SoundFolder : public ::testing::Test {
 protected:
  // mkdtemp writes the folder's real name over the X's, hence the writable string. The library is
  // cleared so that clips fetched by earlier tests do not answer for this folder.
  SoundFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "contrail-sounds-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a scratch folder";
    root_ = pattern;
    std::filesystem::create_directories(root_ / "sounds");
    previousRoot_ = Resources::ContentRoot();
    Resources::SetContentRoot(root_.string());
    AudioClipLibrary::Clear();
  }
  // Puts the old root back and drops the clips read from the scratch folder, so later tests do not
  // meet them. The error code keeps file errors in remove_all from throwing in a destructor.
  ~SoundFolder() override {
    Resources::SetContentRoot(previousRoot_);
    AudioClipLibrary::Clear();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  void Write(const std::string& name, const Bytes& bytes) {
    std::ofstream out(root_ / "sounds" / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::path root_;
  std::string previousRoot_;
};

// Two samples tell the file from the synthesised coin, which lasts at least 0.1 s. No synthesised
// clip is called horn, so that one can only come from its file.
TEST_F(SoundFolder, AFileTakesThePlaceOfTheSynthesisedClip) {
  Write("coin.wav", Wav(1, 1, 8000, 16, {0x00, 0x40, 0x00, 0x40}));
  AudioClipHandle coin = AudioClipLibrary::Get("coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->name(), "coin");
  EXPECT_EQ(coin->samples(), 2);
  Write("horn.wav", Wav(1, 1, 8000, 16, {0x00, 0x40}));
  EXPECT_TRUE(AudioClipLibrary::Get("horn")) << "files add clips of their own";
}

TEST_F(SoundFolder, ABrokenFileIsReportedAndTheClipIsMadeAfterAll) {
  Write("laser.wav", {'R', 'I', 'F', 'F'});
  // Must exist before Get, since the message is logged while the clip is looked up.
  LogCapture log;
  AudioClipHandle laser = AudioClipLibrary::Get("laser");
  ASSERT_TRUE(laser);
  EXPECT_GT(laser->samples(), 1000) << "the synthesised laser";
  EXPECT_TRUE(log.Contains("laser.wav: not a RIFF WAVE file")) << log.Text();
}

}  // namespace
