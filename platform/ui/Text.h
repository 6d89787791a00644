#pragma once
// A text label: UTF-8 text in the game's font, laid out in its rectangle (TextLayout) and drawn
// from glyphs rasterized at the size they appear on screen. Rich text (<color=...> and friends)
// is on by default; "\n" breaks lines.
#include <string>

#include "platform/ui/EnumByName.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace platform {

class Text : public Graphic {
  COMPONENT(Text)
 public:
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };

  std::string text;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  float lineSpacing = 1.0f;
  HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  TextStyle Style() const;
  // The layout for the label's current rectangle (or a given size); kept until an input changes.
  const TextLayout& layout() const;
  const TextLayout& Layout(Vector2 size) const;

  // The text cursor of an input field, drawn before the visible character at charIndex.
  void ShowCaret(int charIndex, bool visible) {
    caretIndex_ = charIndex;
    caretVisible_ = visible;
  }

  void Populate(UiMesh& mesh, const RectGeometry& geometry, float alpha) override;

 private:
  mutable TextLayout layout_;
  mutable std::string layoutText_;
  mutable TextStyle layoutStyle_;
  mutable Vector2 layoutSize_{-1, -1};
  mutable bool layoutValid_ = false;
  int caretIndex_ = 0;
  bool caretVisible_ = false;
};

}  // namespace platform

UI_ENUM_FIELD(platform::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
              "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight")
UI_ENUM_FIELD(platform::Text::FontStyle, "Normal", "Bold", "Italic", "BoldAndItalic")
UI_ENUM_FIELD(platform::Text::HorizontalOverflow, "Wrap", "Overflow")
UI_ENUM_FIELD(platform::Text::VerticalOverflow, "Truncate", "Overflow")
