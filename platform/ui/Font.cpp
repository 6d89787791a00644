/*
 * Measures and rasterizes characters through FreeType. The constructor opens the font files as an
 * ordered list of faces; Lookup picks a face and glyph index for a character and caches them with
 * the advance, and HasGlyph, Advance and Raster all go through it. Raster draws a glyph once per
 * size and style, copies it into the atlas and keeps the result for later calls. The caches are
 * filled without locking, so calls must not overlap between threads.
 */
#include "platform/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>

#include "platform/core/Log.h"
#ifdef __ANDROID__
#include "platform/ui/SystemFontLookup.h"
#else
#include "platform/ui/FontconfigLookup.h"
#endif

namespace platform {

struct Font::Face {
  FT_Face face = nullptr;
  float unitsPerEm = 1000;
  int pixelSize = 0;  // the size last set on the face
};

Font::Font(const std::vector<FontFile>& files, TextureAtlas& atlas) : atlas_(atlas) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    Log::Error("text: FreeType could not start");
    return;
  }
  // Kept before any file is opened, so the destructor closes the library even when no face loads.
  library_ = lib;
  for (const FontFile& f : files) {
    FT_Face face = nullptr;
    if (FT_New_Face(lib, f.path.c_str(), f.index, &face) != 0) {
      Log::Warning("text: cannot open font " + f.path);
      continue;
    }
    if (!FT_IS_SCALABLE(face)) {
      FT_Done_Face(face);
      continue;
    }
    // Lookup passes Unicode code points to FT_Get_Char_Index, which reads the selected charmap.
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    auto entry = std::make_unique<Face>();
    entry->face = face;
    entry->unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 1000;
    // The first usable face sets the line metrics for the whole font. With 1000 units per em,
    // ascender 900, descender -300 and height 1000, the line height is max(1.0, 1.2) = 1.2.
    if (faces_.empty()) {
      ascender_ = face->ascender / entry->unitsPerEm;
      descender_ = face->descender / entry->unitsPerEm;
      lineHeight_ = std::max(face->height / entry->unitsPerEm, ascender_ - descender_);
    }
    faces_.push_back(std::move(entry));
  }
}

Font::~Font() {
  // Faces go before the library, because closing the library also destroys the faces it still
  // owns.
  for (auto& f : faces_) FT_Done_Face(f->face);
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

Font& Font::Default() {
  static Font font([] {
#ifdef __ANDROID__
    SystemFontLookup lookup;
#else
    FontconfigLookup lookup;
#endif
    return FontLocator::Locate(lookup).files;
  }());
  return font;
}

bool Font::IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

const Font::Entry& Font::Lookup(char32_t cp) const {
  if (auto it = entries_.find(cp); it != entries_.end()) return it->second;
  // Stays in force when there is no face or the glyph fails to load; face -1 makes Raster return
  // null.
  Entry e{-1, 0, IsWide(cp) ? 1.0f : 0.5f};
  if (!faces_.empty()) {
    // Characters no face has take the first face's missing-glyph box.
    size_t use = 0;
    FT_UInt glyph = 0;
    for (size_t i = 0; i < faces_.size() && glyph == 0; ++i)
      if (FT_UInt index = FT_Get_Char_Index(faces_[i]->face, cp)) {
        use = i;
        glyph = index;
      }
    FT_Face face = faces_[use]->face;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
      e = {static_cast<int>(use), glyph, face->glyph->metrics.horiAdvance / faces_[use]->unitsPerEm};
  }
  // A tab is four spaces wide, 2 em with the fallback widths. The inner call may add an entry to
  // the map, so this one is inserted afterwards.
  if (cp == '\t') e.advance = 4 * Lookup(' ').advance;
  return entries_.emplace(cp, e).first->second;
}

bool Font::HasGlyph(char32_t cp) const {
  const Entry& e = Lookup(cp);
  // Index 0 is the missing-glyph box, which Lookup can return with a valid face.
  return e.face >= 0 && e.index != 0;
}

float Font::Advance(char32_t cp) const { return Lookup(cp).advance; }

const Font::Glyph* Font::Raster(char32_t cp, int pixelSize, bool bold, bool italic) {
  if (faces_.empty()) return nullptr;
  // Clamped before the key is built, so sizes 300 and 256 share one cached glyph.
  pixelSize = std::clamp(pixelSize, 1, 256);
  const Entry& e = Lookup(cp);
  if (e.face < 0) return nullptr;
  // Face from bit 56, glyph index from bit 24, size from bit 2, then bold and italic. Size 20 in
  // bold gives 80 + 2 = 82 in the low bits.
  const unsigned long long key = static_cast<unsigned long long>(e.face) << 56 | static_cast<unsigned long long>(e.index) << 24 |
                                 static_cast<unsigned long long>(pixelSize) << 2 | (bold ? 2u : 0u) | (italic ? 1u : 0u);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;

  Glyph out;
  Face& f = *faces_[e.face];
  if (f.pixelSize != pixelSize) {
    FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(pixelSize));
    f.pixelSize = pixelSize;
  }
  if (FT_Load_Glyph(f.face, e.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0) {
    FT_GlyphSlot slot = f.face->glyph;
    // Both styles reshape the loaded outline, so they must come before rendering. Advance knows
    // nothing of them.
    if (bold) FT_GlyphSlot_Embolden(slot);
    if (italic) FT_GlyphSlot_Oblique(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 && slot->bitmap.width > 0 && slot->bitmap.rows > 0) {
      const FT_Bitmap& bm = slot->bitmap;
      const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
      std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
      for (int r = 0; r < h; ++r) {
        const unsigned char* src = bm.pitch >= 0 ? bm.buffer + r * bm.pitch : bm.buffer + (h - 1 - r) * -bm.pitch;
        // With three rows, source row 0 (the top) lands in row 2. Colour stays white and only
        // alpha takes the coverage.
        std::uint8_t* dst = rgba.data() + static_cast<size_t>(h - 1 - r) * w * 4;  // bottom row first
        for (int x = 0; x < w; ++x) dst[x * 4 + 3] = src[x];
      }
      if (auto region = atlas_.Add(w, h, rgba.data(), false)) out.region = *region;
      out.left = slot->bitmap_left;
      out.top = slot->bitmap_top;
    }
  }
  // Blank glyphs are cached too, with an empty region. The pointer survives later insertions,
  // since unordered_map does not move its elements when it rehashes.
  return &glyphs_.emplace(key, out).first->second;
}

}  // namespace platform
