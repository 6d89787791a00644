#pragma once
// Reads RIFF WAVE files: integer PCM of 8, 16, 24 or 32 bits and 32-bit float, one or two
// channels (also in the extensible header).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

class WavReader {
 public:
  // Null with a reason in error when the file cannot be read or is not a WAV we can play.
  static AudioClipHandle Read(const std::string& path, std::string name, std::string& error);
  static AudioClipHandle Decode(const std::vector<std::uint8_t>& bytes, std::string name, std::string& error);
};

}  // namespace platform
