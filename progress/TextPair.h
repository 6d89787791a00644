#pragma once
// A player-facing text in both languages, as the components that write it hold it.
#include <string_view>

namespace progress {

struct TextPair {
  std::string_view en;
  std::string_view zh;

  // Chinese only for the language "zh" exactly; every other value (empty, "en", "ZH") reads
  // English.
  constexpr std::string_view Pick(std::string_view lang) const { return lang == "zh" ? zh : en; }
};

}  // namespace progress
