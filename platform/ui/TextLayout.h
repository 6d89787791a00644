#pragma once
// Places the characters of a text block in a rectangle: line breaks at "\n", word wrapping at the
// rectangle's width (between words, and between any two CJK characters except before closing
// punctuation), alignment, best fit. Coordinates are in the rectangle's units from its
// bottom-left corner, y up. Needs only font metrics, so it runs headless.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/TextStyle.h"

namespace platform {

struct LaidGlyph {
  char32_t codepoint;
  float x;         // pen position
  float baseline;
  float advance;
  float size;
  Color color;
  bool bold;
  bool italic;
  int charIndex;   // index among the text's visible characters (tags removed)
};

struct TextLine {
  int firstGlyph = 0;
  int glyphCount = 0;
  float x = 0;      // where the line starts after alignment
  float width = 0;  // without trailing spaces
  float baseline = 0;
  float height = 0;
};

struct TextRun {
  int line;
  std::string text;  // UTF-8
  Color color;
};

class TextLayout {
 public:
  static TextLayout Build(std::string_view text, const TextStyle& style, Vector2 size, const FontMetrics& font);

  std::vector<LaidGlyph> glyphs;
  std::vector<TextLine> lines;
  float fontSize = 0;   // after best fit
  Vector2 extent;       // widest line, total height
  int charCount = 0;

  int lineCount() const { return static_cast<int>(lines.size()); }
  // Consecutive glyphs of one colour within a line.
  std::vector<TextRun> Runs() const;
  // The pen position (x, baseline) before the visible character at charIndex; past the end,
  // after the last one.
  Vector2 CaretPosition(int charIndex) const;
};

}  // namespace platform
