/*
 * Collects vertices, indices and batches for a frame, each added shape extending the last batch or
 * opening a new one.
 */
#include "platform/ui/UiMesh.h"

namespace platform {

std::uint32_t UiMesh::Pack(Color c) {
  // Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
  auto byte = [](float f) { return static_cast<std::uint32_t>(Mathf::Clamp01(f) * 255.0f + 0.5f); };
  return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// Call it after the new indices are pushed: firstIndex is found by counting back from the end.
// Only the last batch is compared, because joining an earlier one would change the drawing order.
void UiMesh::Extend(UiTexture* texture, std::uint32_t indexCount) {
  if (!batches_.empty() && batches_.back().texture == texture) {
    batches_.back().indexCount += indexCount;
    return;
  }
  batches_.push_back({texture, static_cast<std::uint32_t>(indices_.size() - indexCount), indexCount});
}

void UiMesh::AddQuad(UiTexture* texture, const Vector2 p[4], const Vector2 uv[4], Color color) {
  if (color.a <= 0) return;
  const std::uint32_t packed = Pack(color);
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back({p[i].x, p[i].y, uv[i].x, uv[i].y, packed});
  // Two triangles share the diagonal from corner 0 to corner 2.
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  Extend(texture, 6);
}

void UiMesh::AddTriangle(UiTexture* texture, const Vector2 p[3], const Vector2 uv[3], Color color) {
  if (color.a <= 0) return;
  const std::uint32_t packed = Pack(color);
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  for (int i = 0; i < 3; ++i) vertices_.push_back({p[i].x, p[i].y, uv[i].x, uv[i].y, packed});
  for (std::uint32_t i : {0u, 1u, 2u}) indices_.push_back(base + i);
  Extend(texture, 3);
}

}  // namespace platform
