#pragma once
// The frame's UI geometry in screen pixels, in drawing order. Consecutive triangles that sample
// the same texture share a batch, and a batch is one draw call.
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/ui/UiTexture.h"

namespace platform {

struct UiVertex {
  float x, y;
  float u, v;
  std::uint32_t rgba;  // bytes r, g, b, a in memory order
};

struct UiBatch {
  UiTexture* texture;
  std::uint32_t firstIndex;
  std::uint32_t indexCount;
};

class UiMesh {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
  }
  // Corners in order around the quad (bottom-left, top-left, top-right, bottom-right).
  void AddQuad(UiTexture* texture, const Vector2 p[4], const Vector2 uv[4], Color color);
  void AddTriangle(UiTexture* texture, const Vector2 p[3], const Vector2 uv[3], Color color);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<UiBatch>& batches() const { return batches_; }

  static std::uint32_t Pack(Color c);

 private:
  void Extend(UiTexture* texture, std::uint32_t indexCount);

  std::vector<UiVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<UiBatch> batches_;
};

}  // namespace platform
