#pragma once
// Splits a label's text into characters with their look. Tags: <color=NAME|#RRGGBB[AA]>..</color>,
// <size=N>..</size>, <b>..</b>, <i>..</i>; they nest. Unknown tags, bad values and closing tags
// without their opening tag are shown as written; a tag left open runs to the end.
#include <string_view>
#include <vector>

#include "platform/ui/TextStyle.h"

namespace platform {

struct StyledChar {
  char32_t codepoint;
  Color color;
  float size;
  bool bold;
  bool italic;
};

class RichText {
 public:
  static std::vector<StyledChar> Parse(std::u32string_view text, const TextStyle& style);
};

}  // namespace platform
