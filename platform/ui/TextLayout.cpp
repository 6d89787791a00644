/*
 * Breaks styled characters into lines and gives each one a pen position. Build decodes the text,
 * has RichText turn tags into per-character styles, and calls Compose once, or repeatedly when
 * searching for the best-fitting size. Compose works in passes: advances, line spans, line heights
 * and widths, then glyphs placed by alignment. Runs and CaretPosition only read the finished
 * result.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/Font.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

namespace platform {
namespace {

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

bool NoBreakBefore(char32_t c) {
  static constexpr std::u32string_view set = U"，。、！？；：）》」』】〉”’…,.!?;:)]}%";
  return set.find(c) != std::u32string_view::npos;
}

bool NoBreakAfter(char32_t c) {
  static constexpr std::u32string_view set = U"（《「『【〈“‘([{";
  return set.find(c) != std::u32string_view::npos;
}

// May a line end before chars[k]?
bool CanBreak(const std::vector<StyledChar>& chars, int k) {
  // Needs k >= 1; the callers make sure of it with their lineStart checks. Refusing a break before
  // a space keeps spaces at the end of the line they follow: "ab cd" may break before c, not
  // before the space.
  const char32_t prev = chars[k - 1].codepoint, cur = chars[k].codepoint;
  if (IsSpace(cur)) return false;
  if (IsSpace(prev) || prev == '-') return true;
  return (Font::IsWide(prev) || Font::IsWide(cur)) && !NoBreakBefore(cur) && !NoBreakAfter(prev);
}

// Half-open range of character indices; the "\n" that ends a line belongs to no span.
struct Span {
  int begin, end;
};

TextLayout Compose(const std::vector<StyledChar>& chars, const TextStyle& style, Vector2 size, const FontMetrics& font) {
  const int n = static_cast<int>(chars.size());
  std::vector<float> adv(n);
  for (int i = 0; i < n; ++i) adv[i] = chars[i].codepoint == '\n' ? 0 : font.Advance(chars[i].codepoint) * chars[i].size;

  // A rectangle with no width does not wrap, otherwise every character would land on its own line.
  const bool wrap = style.wrap && size.x > 0;
  std::vector<Span> spans;
  int lineStart = 0, lastBreak = -1;
  float x = 0;
  for (int i = 0; i < n; ++i) {
    const char32_t c = chars[i].codepoint;
    if (c == '\n') {
      spans.push_back({lineStart, i});
      lineStart = i + 1;
      x = 0;
      lastBreak = -1;
      continue;
    }
    if (i > lineStart && CanBreak(chars, i)) lastBreak = i;
    // Spaces may hang past the edge without starting a line, and i > lineStart leaves at least one
    // character on each wrapped line, however narrow the rectangle.
    if (wrap && i > lineStart && !IsSpace(c) && x + adv[i] > size.x + 1e-3f) {
      // Without a break point the word is split at i. With advances of 10 and width 30, "ab cd"
      // overflows at c, where lastBreak is 3, giving the span 0..3 and a new line from c.
      const int cut = lastBreak > lineStart ? lastBreak : i;
      spans.push_back({lineStart, cut});
      lineStart = cut;
      x = 0;
      lastBreak = -1;
      // Characters between the cut and i move to the new line, so its width and break points are
      // worked out again from them.
      for (int k = lineStart; k < i; ++k) {
        if (k > lineStart && CanBreak(chars, k)) lastBreak = k;
        x += adv[k];
      }
      if (i > lineStart && CanBreak(chars, i)) lastBreak = i;
    }
    x += adv[i];
  }
  // Pushed even when empty, so empty text still has one line, and text ending in "\n" gets a last
  // blank one.
  spans.push_back({lineStart, n});

  TextLayout out;
  out.fontSize = style.fontSize;
  out.charCount = n;
  // Line boxes, then how many fit.
  struct Box {
    float height, ascent, width;
  };
  std::vector<Box> boxes;
  for (const Span& s : spans) {
    float biggest = 0;
    for (int k = s.begin; k < s.end; ++k) biggest = std::max(biggest, chars[k].size);
    // A blank line has no character to take its height from and uses the style's size.
    if (biggest == 0) biggest = style.fontSize;
    // Trailing spaces are left out of the width, so centred and right-aligned lines line up by
    // what is visible; they still get glyphs below.
    int last = s.end;
    while (last > s.begin && IsSpace(chars[last - 1].codepoint)) --last;
    float width = 0;
    for (int k = s.begin; k < last; ++k) width += adv[k];
    boxes.push_back({biggest * font.lineHeight() * style.lineSpacing, biggest * font.ascender(), width});
  }
  size_t keep = boxes.size();
  if (style.truncate) {
    float used = 0;
    // Stops at the first line that does not fit, so keep may end up 0.
    keep = 0;
    while (keep < boxes.size() && used + boxes[keep].height <= size.y + 1e-3f) used += boxes[keep++].height;
  }
  float total = 0, widest = 0;
  for (size_t l = 0; l < keep; ++l) {
    total += boxes[l].height;
    widest = std::max(widest, boxes[l].width);
  }
  out.extent = {widest, total};

  const int column = static_cast<int>(style.alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(style.alignment) / 3;     // upper, middle, lower
  // The y axis points up, so this is the upper edge of the block. For height 100 and total 40 it
  // is 100, 70 or 40.
  float top = row == 0 ? size.y : row == 1 ? (size.y + total) / 2 : total;
  for (size_t l = 0; l < keep; ++l) {
    const Box& b = boxes[l];
    TextLine line;
    line.firstGlyph = static_cast<int>(out.glyphs.size());
    line.width = b.width;
    line.height = b.height;
    line.baseline = top - b.ascent;
    line.x = column == 0 ? 0 : column == 1 ? (size.x - b.width) / 2 : size.x - b.width;
    float pen = line.x;
    for (int k = spans[l].begin; k < spans[l].end; ++k) {
      const StyledChar& c = chars[k];
      // k counts newlines too, so charIndex can skip values between lines.
      out.glyphs.push_back({c.codepoint, pen, line.baseline, adv[k], c.size, c.color, c.bold, c.italic, k});
      pen += adv[k];
    }
    line.glyphCount = static_cast<int>(out.glyphs.size()) - line.firstGlyph;
    out.lines.push_back(line);
    top -= b.height;
  }
  return out;
}

// With wrapping on, width is not tested, as Compose has already broken lines to it.
bool Fits(const TextLayout& layout, Vector2 size, bool wrap) {
  if (layout.extent.y > size.y + 1e-3f) return false;
  return wrap || layout.extent.x <= size.x + 1e-3f;
}

}  // namespace

TextLayout TextLayout::Build(std::string_view text, const TextStyle& style, Vector2 size, const FontMetrics& font) {
  std::u32string decoded = Utf8::Decode(text);
  // Makes "\r\n" count as a single line break.
  decoded.erase(std::remove(decoded.begin(), decoded.end(), U'\r'), decoded.end());
  if (!style.bestFit) return Compose(RichText::Parse(decoded, style), style, size, font);

  // The largest whole size that fits; the smallest when none does.
  TextStyle trial = style;
  int lo = std::max(1, style.minSize), hi = std::max(lo, style.maxSize);
  trial.fontSize = static_cast<float>(lo);
  // Truncation would drop the overflowing lines and make the height appear to fit, so it stays off
  // during the search.
  trial.truncate = false;
  TextLayout best = Compose(RichText::Parse(decoded, trial), trial, size, font);
  if (!Fits(best, size, style.wrap)) {
    trial.truncate = style.truncate;
    return Compose(RichText::Parse(decoded, trial), trial, size, font);
  }
  // Binary search in which best is always the layout for lo. Rounding mid up makes it exceed lo,
  // so the loop ends: 10..40 tries 25 first, then continues with 25..40 or 10..24.
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    trial.fontSize = static_cast<float>(mid);
    TextLayout attempt = Compose(RichText::Parse(decoded, trial), trial, size, font);
    if (Fits(attempt, size, style.wrap)) {
      lo = mid;
      best = std::move(attempt);
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

std::vector<TextRun> TextLayout::Runs() const {
  std::vector<TextRun> runs;
  for (int l = 0; l < lineCount(); ++l) {
    const TextLine& line = lines[l];
    for (int g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
      const LaidGlyph& glyph = glyphs[g];
      if (runs.empty() || runs.back().line != l || !(runs.back().color == glyph.color)) runs.push_back({l, {}, glyph.color});
      Utf8::Append(runs.back().text, glyph.codepoint);
    }
  }
  return runs;
}

Vector2 TextLayout::CaretPosition(int charIndex) const {
  // The first glyph at or after charIndex is taken, since newlines have none of their own.
  for (const LaidGlyph& g : glyphs)
    if (g.charIndex >= charIndex) return {g.x, g.baseline};
  if (!glyphs.empty()) {
    const LaidGlyph& g = glyphs.back();
    return {g.x + g.advance, g.baseline};
  }
  // With no glyphs, the first line still gives the aligned start.
  if (!lines.empty()) return {lines.front().x, lines.front().baseline};
  return {};
}

}  // namespace platform
