/*
 * Draws the built-in shapes from formulas instead of files. Make matches the shape name to a size
 * and an inside test, Rasterize samples that test into alpha, and Sprite::FromPixels stores the
 * pixels.
 */
#include "platform/ui/SpriteShapes.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

// Coverage from 4x4 samples per pixel of an inside test in pixel coordinates (y down).
std::shared_ptr<Sprite> Rasterize(std::string name, int w, int h, const std::function<bool(float, float)>& inside,
                                  Vector4 border = {}) {
  // Every pixel starts opaque white and only alpha is rewritten below, so edges blend without a
  // dark fringe and a tint gives the shape its colour.
  std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          if (inside(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f)) ++hits;
      // 16 hits give 255, 8 give 127, none gives 0.
      rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = static_cast<std::uint8_t>(hits * 255 / 16);
    }
  return Sprite::FromPixels(std::move(name), w, h, rgba.data(), border);
}

bool InRoundedRect(float x, float y, float w, float h, float r) {
  // qx and qy measure how far the point lies beyond the inner rectangle that holds the corner
  // centres. Only when both are positive does the corner circle decide: in a 48 square with r 16,
  // point (1, 1) gives 15 and 15, and 450 > 256 puts it outside.
  const float qx = std::fabs(x - w / 2) - (w / 2 - r);
  const float qy = std::fabs(y - h / 2) - (h / 2 - r);
  if (qx <= 0 || qy <= 0) return qx <= r && qy <= r;
  return qx * qx + qy * qy <= r * r;
}

}  // namespace

std::shared_ptr<Sprite> SpriteShapes::Make(std::string_view shape) {
  const std::string name = "generated:" + std::string(shape);
  if (shape == "circle")
    return Rasterize(name, 64, 64, [](float x, float y) { return (x - 32) * (x - 32) + (y - 32) * (y - 32) <= 31.5f * 31.5f; });
  if (shape == "ring")
    return Rasterize(name, 64, 64, [](float x, float y) {
      const float d2 = (x - 32) * (x - 32) + (y - 32) * (y - 32);
      return d2 <= 31.5f * 31.5f && d2 >= 25.5f * 25.5f;
    });
  // The borders equal the corner radius, so sliced drawing keeps the round corners unstretched.
  if (shape == "rounded")
    return Rasterize(name, 48, 48, [](float x, float y) { return InRoundedRect(x, y, 48, 48, 16); }, {16, 16, 16, 16});
  if (shape == "arrow")
    // A head (triangle over the top half) on a shaft (the middle third of the lower half).
    return Rasterize(name, 64, 64, [](float x, float y) {
      if (y < 32) return std::fabs(x - 32) <= y;
      return y < 62 && std::fabs(x - 32) <= 10.5f;
    });
  return nullptr;
}

}  // namespace platform
