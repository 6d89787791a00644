/*
 * Fills an RGBA8 image with noise that tiles. Rgba samples each pixel's centre for four channels,
 * Tiled blends the four lattice values around the sample, and Lattice hashes cell and channel to a
 * value in 0..1, with no random state, so one size gives the same bytes each time.
 */
#include "platform/render/DetailNoise.h"

#include <cmath>

namespace platform {
namespace {

float Lattice(int x, int y, int channel) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093U ^ static_cast<std::uint32_t>(y) * 19349663U ^
                    static_cast<std::uint32_t>(channel + 1) * 83492791U;
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return (h & 0xffff) / 65535.0f;
}

// Value noise with `cells` lattice cells across the unit square, wrapping at its edges.
float Tiled(float u, float v, int cells, int channel) {
  const float x = u * cells, y = v * cells;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float tx = x - x0, ty = y - y0;
  // This curve is flat at 0 and 1, so neighbouring cells join without a crease.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  // Wrapping makes the edges match: with 4 cells, corner 4 reads corner 0, and -1 reads 3.
  auto at = [&](int i, int j) { return Lattice(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, channel); };
  const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
  const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
  return a + (b - a) * ty;
}

}  // namespace

std::vector<std::uint8_t> DetailNoise::Rgba(int size) {
  std::vector<std::uint8_t> out(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      for (int c = 0; c < 4; ++c) {
        const float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
        // Gives 4, 8, 16 and 32 cells for the four channels.
        const int cells = 4 << c;
        // A second, finer octave keeps each channel from looking like blurred squares.
        const float n = Tiled(u, v, cells, c) * 0.7f + Tiled(u, v, cells * 2, c + 4) * 0.3f;
        out[(static_cast<size_t>(y) * size + x) * 4 + c] = static_cast<std::uint8_t>(std::lround(n * 255));
      }
  return out;
}

}  // namespace platform
