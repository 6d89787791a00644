/*
 * Gives each added picture a padded cell in a page and copies its pixels there. Add asks Place for
 * room page by page and opens a new page when none has any. pages_ and layout_ grow together, so
 * one index serves the texture and its shelves.
 */
#include "platform/ui/TextureAtlas.h"

#include <algorithm>
#include <cstring>

namespace platform {

// The minimum of 16 leaves room for the 4x4 white square plus margins, so the dereferenced result
// is present.
TextureAtlas::TextureAtlas(int pageSize) : pageSize_(std::max(16, pageSize)) {
  std::vector<std::uint8_t> white(4 * 4 * 4, 255);
  white_ = *Add(4, 4, white.data(), true);
}

TextureAtlas& TextureAtlas::Shared() {
  static TextureAtlas atlas;
  return atlas;
}

bool TextureAtlas::Place(Page& page, int w, int h, int& x, int& y) {
  // A shelf of height 20 takes cells 14 to 20 high.
  for (Shelf& s : page.shelves) {
    // A picture much lower than the shelf would waste its height; it starts a shelf of its own.
    if (h <= s.height && h * 10 >= s.height * 7 && s.x + w <= pageSize_) {
      x = s.x;
      y = s.y;
      s.x += w;
      return true;
    }
  }
  if (page.nextY + h > pageSize_ || w > pageSize_) return false;
  page.shelves.push_back({page.nextY, h, w});
  x = 0;
  y = page.nextY;
  page.nextY += h;
  return true;
}

std::optional<AtlasRegion> TextureAtlas::Add(int width, int height, const std::uint8_t* rgba, bool extrude) {
  if (width <= 0 || height <= 0) return AtlasRegion{pages_.empty() ? nullptr : pages_.front().get(), 0, 0, 0, 0};
  const int w = width + 2, h = height + 2;  // one-pixel margin all round
  if (w > pageSize_ || h > pageSize_) return std::nullopt;
  int px = 0, py = 0;
  size_t page = 0;
  for (; page < layout_.size(); ++page)
    if (Place(layout_[page], w, h, px, py)) break;
  if (page == layout_.size()) {
    // Textures are held by pointer, so regions handed out earlier stay valid when the vector
    // grows.
    pages_.push_back(std::make_unique<UiTexture>(pageSize_, pageSize_));
    layout_.emplace_back();
    Place(layout_.back(), w, h, px, py);
  }
  UiTexture& tex = *pages_[page];
  const int x0 = px + 1, y0 = py + 1;
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  for (int r = 0; r < height; ++r) std::memcpy(tex.row(y0 + r) + static_cast<size_t>(x0) * 4, rgba + r * rowBytes, rowBytes);
  if (extrude) {
    // The side columns come first; the row copies below are w wide and so fill the corners too.
    for (int r = 0; r < height; ++r) {
      std::uint8_t* line = tex.row(y0 + r);
      std::memcpy(line + (x0 - 1) * 4, line + x0 * 4, 4);
      std::memcpy(line + (x0 + width) * 4, line + (x0 + width - 1) * 4, 4);
    }
    std::memcpy(tex.row(y0 - 1) + (x0 - 1) * 4, tex.row(y0) + (x0 - 1) * 4, static_cast<size_t>(w) * 4);
    std::memcpy(tex.row(y0 + height) + (x0 - 1) * 4, tex.row(y0 + height - 1) + (x0 - 1) * 4, static_cast<size_t>(w) * 4);
  }
  // The range includes the margin rows.
  tex.MarkRowsDirty(py, py + h);
  return AtlasRegion{&tex, x0, y0, width, height};
}

}  // namespace platform
