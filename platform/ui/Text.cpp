/*
 * Turns a label's fields into a cached layout and the layout into textured quads. Style gathers
 * the fields into a TextStyle, Layout rebuilds the glyph positions when the text, style or size
 * differs from the last build, and Populate rasterizes each glyph at its on-screen size and adds
 * it to the mesh, with the caret last. Layout positions are in local units; g.toScreen maps them
 * to pixels.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"

namespace platform {

REGISTER_COMPONENT(Text) {
  t.Base<Graphic>()
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("fontStyle", &Text::fontStyle)
      .Field("alignment", &Text::alignment)
      .Field("supportRichText", &Text::supportRichText)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize);
}

namespace {

// Decides whether the cached layout may be reused, so a field added to TextStyle must be compared
// here too, or changing it would leave the old layout in place. Colour counts because it is stored
// in the laid glyphs.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.fontSize == b.fontSize && a.lineSpacing == b.lineSpacing && a.alignment == b.alignment &&
         a.richText == b.richText && a.wrap == b.wrap && a.truncate == b.truncate && a.bestFit == b.bestFit &&
         a.minSize == b.minSize && a.maxSize == b.maxSize && a.color == b.color && a.bold == b.bold &&
         a.italic == b.italic;
}

}  // namespace

TextStyle Text::Style() const {
  TextStyle s;
  s.fontSize = static_cast<float>(fontSize);
  s.lineSpacing = lineSpacing;
  s.alignment = alignment;
  s.richText = supportRichText;
  s.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
  s.truncate = verticalOverflow == VerticalOverflow::Truncate;
  s.bestFit = resizeTextForBestFit;
  s.minSize = resizeTextMinSize;
  s.maxSize = resizeTextMaxSize;
  s.color = color;
  s.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  s.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
  return s;
}

const TextLayout& Text::layout() const { return Layout(RectTransform::GeometryOf(gameObject()).rect.size()); }

// Calls with alternating sizes rebuild each time, since one result is kept. The returned reference
// points at that cache, and a later call with other inputs overwrites what it shows.
const TextLayout& Text::Layout(Vector2 size) const {
  const TextStyle style = Style();
  if (!layoutValid_ || size != layoutSize_ || text != layoutText_ || !SameStyle(style, layoutStyle_)) {
    layout_ = TextLayout::Build(text, style, size, Font::Default());
    layoutText_ = text;
    layoutStyle_ = style;
    layoutSize_ = size;
    layoutValid_ = true;
  }
  return layout_;
}

void Text::Populate(UiMesh& mesh, const RectGeometry& g, float alpha) {
  const TextLayout& lay = Layout(g.rect.size());
  Font& font = Font::Default();
  const float pixelsPerUnit = g.toScreen.scaleY();
  const bool upright = g.toScreen.b == 0 && g.toScreen.c == 0;
  const Vector2 origin = g.rect.position();
  for (const LaidGlyph& glyph : lay.glyphs) {
    // Spaces and control characters need no quad; their advance is already in the positions of the
    // glyphs after them.
    if (glyph.codepoint <= ' ' || glyph.codepoint == 0x3000) continue;
    // Rasterizes at whole pixel sizes: 14 units at a scale of 1.25 is 17.5, which rounds to 18.
    const int px = static_cast<int>(std::lround(glyph.size * pixelsPerUnit));
    if (px < 1) continue;
    const Font::Glyph* raster = font.Raster(glyph.codepoint, px, glyph.bold, glyph.italic);
    if (!raster || raster->region.width == 0 || !raster->region.texture) continue;
    // Dividing by the rounded size keeps the glyph at its laid-out size: with 14 units and 18
    // pixels, each raster pixel covers about 0.78 units.
    const float unit = glyph.size / px;  // local units per glyph pixel
    const float w = raster->region.width * unit, h = raster->region.height * unit;
    const Vector2 bl = origin + Vector2{glyph.x + raster->left * unit, glyph.baseline + raster->top * unit - h};
    Vector2 p[4] = {g.toScreen.Apply(bl), g.toScreen.Apply(bl + Vector2{0, h}), g.toScreen.Apply(bl + Vector2{w, h}),
                    g.toScreen.Apply(bl + Vector2{w, 0})};
    // Only without rotation or skew. All four corners move by the same offset, so the quad keeps
    // its size.
    if (upright) {
      // Whole pixels keep small text sharp.
      const Vector2 snap{std::round(p[0].x) - p[0].x, std::round(p[0].y) - p[0].y};
      for (Vector2& q : p) q += snap;
    }
    const Rect uv = raster->region.uv();
    const Vector2 uvs[4] = {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    Color c = glyph.color * tint;
    c.a *= alpha;
    mesh.AddQuad(raster->region.texture, p, uvs, c);
  }
  if (caretVisible_) {
    const Vector2 at = origin + lay.CaretPosition(caretIndex_);
    const float size = static_cast<float>(fontSize);
    // The caret is 8% of the font size but at least one screen pixel wide: at size 14 and scale
    // 0.5, a pixel is 2 units and beats 1.12. The inner max prevents a division by zero.
    const float w = std::max(1.0f / std::max(pixelsPerUnit, 1e-3f), size * 0.08f);
    const Vector2 bottom = at + Vector2{0, font.descender() * size};
    const float h = (font.ascender() - font.descender()) * size;
    const Vector2 p[4] = {g.toScreen.Apply(bottom), g.toScreen.Apply(bottom + Vector2{0, h}),
                          g.toScreen.Apply(bottom + Vector2{w, h}), g.toScreen.Apply(bottom + Vector2{w, 0})};
    const TextureAtlas& atlas = TextureAtlas::Shared();
    const Vector2 uv = atlas.whiteUv();
    // All corners sample the same white point, so the quad is a flat colour.
    const Vector2 uvs[4] = {uv, uv, uv, uv};
    mesh.AddQuad(atlas.white().texture, p, uvs, DrawColor(alpha));
  }
}

}  // namespace platform
