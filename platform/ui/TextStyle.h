#pragma once
// How a text block is set: size, spacing, alignment, wrapping, colour and the rich-text switch.
#include "platform/core/Color.h"

namespace platform {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextStyle {
  float fontSize = 14;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wrap = true;       // break lines at the rectangle's width
  bool truncate = false;  // drop lines that do not fit the rectangle's height
  bool bestFit = false;   // the largest size in minSize..maxSize that fits the rectangle
  int minSize = 10;
  int maxSize = 40;
  Color color = Color::white();
  bool bold = false;
  bool italic = false;
};

}  // namespace platform
