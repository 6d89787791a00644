#pragma once
// RGBA8 images in PNG files (libpng). Rows run from the top of the picture down.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first

  // False with a message naming the file when it cannot be read or is not a PNG.
  static bool Read(const std::string& path, PngImage& out, std::string& error);
  // The same from the bytes of a file (content read through Resources); name is for messages.
  static bool Decode(const std::vector<std::uint8_t>& bytes, const std::string& name, PngImage& out,
                     std::string& error);
  static bool Write(const std::string& path, int width, int height, const std::uint8_t* rgbaTopFirst,
                    std::string& error);
};

}  // namespace platform
