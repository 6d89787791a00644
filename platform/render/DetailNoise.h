#pragma once
// The renderer's detail texture: tileable value noise, one octave per channel (red the broadest,
// alpha the finest), for per-pixel detail on the ground and ripples on the sea.
#include <cstdint>
#include <vector>

namespace platform {

class DetailNoise {
 public:
  // size * size RGBA8 pixels that repeat seamlessly; channel c has 4 << c noise cells a side.
  static std::vector<std::uint8_t> Rgba(int size);
};

}  // namespace platform
