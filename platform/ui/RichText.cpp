/*
 * Scans the text once and gives each visible character the look in force at that point. Open
 * colour and size tags live on two stacks, while bold and italic are counters, so nested tags
 * restore the outer look when they close.
 */
#include "platform/ui/RichText.h"

#include <cstdlib>
#include <string>

#include "platform/ui/Utf8.h"

namespace platform {

std::vector<StyledChar> RichText::Parse(std::u32string_view text, const TextStyle& style) {
  std::vector<StyledChar> out;
  out.reserve(text.size());
  // The bottom entry is the label's own style. Closing tags pop only above it, so back() stays
  // valid.
  std::vector<Color> colors{style.color};
  std::vector<float> sizes{style.fontSize};
  int bold = 0, italic = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (style.richText && c == '<') {
      const size_t close = text.find(U'>', i + 1);
      if (close != std::u32string_view::npos) {
        const std::string tag = Utf8::Encode(text.substr(i + 1, close - i - 1));
        bool taken = true;
        if (tag.rfind("color=", 0) == 0) {
          Color parsed;
          if (Color::Parse(tag.substr(6), parsed)) colors.push_back(parsed);
          else taken = false;
        } else if (tag == "/color" && colors.size() > 1) {
          colors.pop_back();
        } else if (tag.rfind("size=", 0) == 0) {
          char* end = nullptr;
          const float s = std::strtof(tag.c_str() + 5, &end);
          // The whole value must be a positive number: "size=12px" stops at the 'p' and is
          // refused.
          if (end && *end == '\0' && s > 0) sizes.push_back(s);
          else taken = false;
        } else if (tag == "/size" && sizes.size() > 1) {
          sizes.pop_back();
        } else if (tag == "b") {
          ++bold;
        } else if (tag == "/b" && bold > 0) {
          --bold;
        } else if (tag == "i") {
          ++italic;
        } else if (tag == "/i" && italic > 0) {
          --italic;
        } else {
          taken = false;
        }
        if (taken) {
          // The loop's ++i then steps past the '>'.
          i = close;
          continue;
        }
      }
    }
    // A refused tag emits only its '<' here and scanning resumes at the next character, so in
    // "<<b>" the second '<' still opens a bold tag.
    out.push_back({c, colors.back(), sizes.back(), style.bold || bold > 0, style.italic || italic > 0});
  }
  return out;
}

}  // namespace platform
