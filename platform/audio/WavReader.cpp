/*
 * Turns the bytes of a RIFF WAVE file into a clip of 16-bit samples. Read loads the whole file
 * into memory and hands it to Decode, which walks the chunks after the 12-byte header, noting the
 * format fields and where the sample data lies. Format, channel count and rate are all checked
 * before the first sample is converted. A failure puts a reason in error and returns null; success
 * leaves error as it was.
 */
#include "platform/audio/WavReader.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

// The top byte is widened before its shift, since a value of 0x80 or more shifted by 24 does not
// fit in a signed int.
std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Every format to 16 bits: wider integers keep their top bits, float is scaled and clipped.
std::int16_t SampleAt(const std::uint8_t* p, int bits, bool isFloat) {
  if (isFloat) {
    float f;
    std::memcpy(&f, p, 4);
    return AudioClip::ToSample(f);
  }
  switch (bits) {
    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    case 8: return static_cast<std::int16_t>((p[0] - 128) * 256);
    case 16: return static_cast<std::int16_t>(U16(p));
    // Skips the low byte, so the bytes 56 34 12 (hex) give 0x1234.
    case 24: return static_cast<std::int16_t>(U16(p + 1));
    default: return static_cast<std::int16_t>(U16(p + 2));
  }
}

}  // namespace

AudioClipHandle WavReader::Read(const std::string& path, std::string name, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return nullptr;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Decode(bytes, std::move(name), error);
}

AudioClipHandle WavReader::Decode(const std::vector<std::uint8_t>& bytes, std::string name, std::string& error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF WAVE file";
    return nullptr;
  }
  std::uint16_t format = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
  bool haveFormat = false;
  const std::uint8_t* data = nullptr;
  size_t dataSize = 0;
  size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const std::uint8_t* chunk = bytes.data() + pos;
    const size_t size = U32(chunk + 4);
    const size_t available = bytes.size() - pos - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || size > available) {
        error = "format chunk is too short";
        return nullptr;
      }
      format = U16(chunk + 8);
      channels = U16(chunk + 10);
      rate = U32(chunk + 12);
      bits = U16(chunk + 22);
      if (format == kExtensible && size >= 40) format = U16(chunk + 32);  // first two bytes of the sub-format GUID
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = std::min(size, available);  // a truncated file keeps what it has
      // The walk ends at the first data chunk, so the format chunk has to come before it.
      break;
    }
    // Chunks are padded to an even length: a size of 5 advances 14 bytes, 8 of header, 5 of
    // content and 1 of padding.
    pos += 8 + size + (size & 1);
  }
  if (!haveFormat) {
    error = "no format chunk";
    return nullptr;
  }
  if (!data) {
    error = "no data chunk";
    return nullptr;
  }
  const bool isFloat = format == kFloat && bits == 32;
  if (!(isFloat || (format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)))) {
    error = "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
    return nullptr;
  }
  if (channels < 1 || channels > 2) {
    error = std::to_string(channels) + " channels (only mono and stereo are played)";
    return nullptr;
  }
  if (rate < 1000 || rate > 192000) {
    error = "sample rate " + std::to_string(rate) + " Hz is out of range";
    return nullptr;
  }
  const size_t bytesPerSample = bits / 8;
  // Rounds down to whole frames: 11 bytes of 16-bit stereo hold 5 samples, of which 4 are kept.
  const size_t count = dataSize / bytesPerSample / channels * channels;
  AudioClip::Samples samples(count);
  for (size_t i = 0; i < count; ++i) samples[i] = SampleAt(data + i * bytesPerSample, bits, isFloat);
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples), channels, static_cast<int>(rate));
}

}  // namespace platform
