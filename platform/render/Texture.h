#pragma once
// A picture for materials, kept on the CPU (so headless runs load and inspect it too); the
// renderer uploads it when first drawn and again after Apply(). Scene files name textures by
// content path: "runway" is content/textures/runway.png. A few are generated instead of read:
// "generated:checker", "generated:stripes", "generated:noise", "generated:runway",
// "generated:white".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/FieldCodec.h"

namespace platform {

class Texture {
 public:
  Texture(int width, int height, std::string name = {});

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  // RGBA8, top row first.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::vector<std::uint8_t>& pixels() { return pixels_; }

  Color GetPixel(int x, int y) const;  // x, y from the bottom-left, clamped to the picture
  void SetPixel(int x, int y, const Color& c);
  // Marks the pixels changed so the renderer uploads them again.
  void Apply() { ++version_; }

  bool repeat = true;   // wrap (tiles) or clamp at the edges
  bool smooth = true;   // bilinear or nearest filtering

  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }

  // The texture of a content path or generated name, shared by every user; null with a message
  // when it cannot be had.
  static std::shared_ptr<Texture> Load(std::string_view name, std::string& error);
  static std::shared_ptr<Texture> FromFile(const std::string& path, std::string& error);
  // Forgets the shared textures (the next Load reads again).
  static void ClearCache();

 private:
  int width_;
  int height_;
  std::string name_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t id_;
  std::uint64_t version_ = 0;
};

using TextureHandle = std::shared_ptr<Texture>;

// A texture field: a name as above, or null for none.
template <>
struct FieldCodec<TextureHandle> : ValueCodec<TextureHandle> {
  static bool Load(const Json& j, TextureHandle& out, LoadContext& ctx);
};

}  // namespace platform
