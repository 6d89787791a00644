#pragma once
// UTF-8 helpers for text labels and input fields. Malformed bytes decode as U+FFFD.
#include <string>
#include <string_view>

namespace platform {

class Utf8 {
 public:
  static std::u32string Decode(std::string_view text);
  static std::string Encode(std::u32string_view text);
  static void Append(std::string& out, char32_t cp);
  static size_t Length(std::string_view text) { return Decode(text).size(); }
};

}  // namespace platform
