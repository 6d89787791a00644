#pragma once
// Packs small pictures (glyphs, generated shapes, small sprites) into shared pages, so most of
// the UI draws from one texture and batches into few draw calls. Shelf packing: pictures of
// similar height share a row.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/ui/UiTexture.h"

namespace platform {

struct AtlasRegion {
  UiTexture* texture = nullptr;
  int x = 0, y = 0, width = 0, height = 0;
  // Texture coordinates of the region (0..1, y up).
  Rect uv() const {
    if (!texture) return {};
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return {x / w, y / h, width / w, height / h};
  }
};

class TextureAtlas {
 public:
  explicit TextureAtlas(int pageSize = 1024);

  // Copies a picture (RGBA8, rows bottom first) into a free spot with a one-pixel margin; with
  // extrude the margin repeats the edge pixels (for pictures that are stretched and filtered),
  // otherwise it stays clear. Nothing when the picture is larger than a page.
  std::optional<AtlasRegion> Add(int width, int height, const std::uint8_t* rgba, bool extrude);

  // A small opaque white area for flat colours; sample its centre.
  const AtlasRegion& white() const { return white_; }
  Vector2 whiteUv() const { return white_.uv().center(); }

  const std::vector<std::unique_ptr<UiTexture>>& pages() const { return pages_; }
  int pageSize() const { return pageSize_; }

  // The atlas all UI drawing shares.
  static TextureAtlas& Shared();

 private:
  struct Shelf {
    int y, height, x;
  };
  struct Page {
    std::vector<Shelf> shelves;
    int nextY = 0;
  };
  bool Place(Page& page, int w, int h, int& x, int& y);

  int pageSize_;
  std::vector<std::unique_ptr<UiTexture>> pages_;
  std::vector<Page> layout_;
  AtlasRegion white_;
};

}  // namespace platform
