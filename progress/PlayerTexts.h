#pragma once
// The player-facing texts that code writes (reward texts, messages, briefings, hints, notices,
// labels), kept as data in content/My/texts.txt in the format of the text table (TextTable.h):
// "key=Chinese=English" per line, "@@" a line break, "\=" a literal "=". The file is read once,
// at the first look-up; a translator edits the file, never the code.
#include <string_view>

#include "progress/TextPair.h"

namespace progress {

class PlayerTexts {
 public:
  static constexpr std::string_view kPath = "My/texts";
  // The pair under key. A key the file lacks is reported once and reads as the key itself in
  // both languages, so a missing text shows instead of vanishing.
  static const TextPair& Get(std::string_view key);
  // Whether the file holds key (for tests and checks).
  static bool Has(std::string_view key);
};

// A text of the game by its key, as tables and components hold it; reads the pair when used.
struct TextKey {
  std::string_view key;

  constexpr bool empty() const { return key.empty(); }
  const TextPair& pair() const { return PlayerTexts::Get(key); }
  std::string_view Pick(std::string_view lang) const { return empty() ? std::string_view() : pair().Pick(lang); }
  operator const TextPair&() const { return pair(); }
};

}  // namespace progress
