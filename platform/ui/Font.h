#pragma once
// Fonts through FreeType: metrics from the unhinted outlines (so layout is the same at every
// scale and headless), glyphs rasterized on demand at the pixel size they are drawn and kept in
// the shared UI atlas. Faces are tried in order for each character. Without any face the metrics
// fall back to fixed widths (half an em, a full em for wide characters) and nothing is drawn.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ui/FontLocator.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/TextureAtlas.h"

namespace platform {

class Font : public FontMetrics {
 public:
  struct Glyph {
    AtlasRegion region;  // empty for blank glyphs (spaces)
    int left = 0;        // pixels from the pen to the bitmap's left edge
    int top = 0;         // pixels from the baseline up to the bitmap's top edge
  };

  explicit Font(const std::vector<FontFile>& files, TextureAtlas& atlas = TextureAtlas::Shared());
  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The game's font, chosen through fontconfig on first use.
  static Font& Default();

  bool hasFaces() const { return !faces_.empty(); }
  bool HasGlyph(char32_t codepoint) const;

  float Advance(char32_t codepoint) const override;
  float ascender() const override { return ascender_; }
  float descender() const override { return descender_; }
  float lineHeight() const override { return lineHeight_; }

  // The glyph at a pixel size (clamped to 1..256), null without faces.
  const Glyph* Raster(char32_t codepoint, int pixelSize, bool bold, bool italic);

  static bool IsWide(char32_t codepoint);

 private:
  struct Face;
  struct Entry {
    int face;
    unsigned index;
    float advance;
  };
  const Entry& Lookup(char32_t codepoint) const;

  void* library_ = nullptr;  // FT_Library
  std::vector<std::unique_ptr<Face>> faces_;
  TextureAtlas& atlas_;
  float ascender_ = 0.8f;
  float descender_ = -0.2f;
  float lineHeight_ = 1.2f;
  mutable std::unordered_map<char32_t, Entry> entries_;
  std::unordered_map<unsigned long long, Glyph> glyphs_;
};

}  // namespace platform
