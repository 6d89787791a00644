#pragma once
// Reader of the two-language text tables (content/My/lang.txt, content/My/texts.txt): one entry
// per line, "key=Chinese=English", lines separated by line feeds. A text writes "=" as "\=";
// other fields after the third are ignored. "@@" inside a text is a line break.
#include <string>
#include <string_view>
#include <vector>

namespace progress {

class TextTable {
 public:
  struct Entry {
    std::string key;
    std::string chinese;
    std::string english;
  };

  // Faults of the table (a line with fewer than three fields, a repeated key) are logged as
  // "<source>:<line>: ..." and skipped; every other line still loads. The first definition of a
  // repeated key wins. Empty lines are allowed (a final line feed gives one).
  static std::vector<Entry> Parse(std::string_view text, std::string_view source);
};

}  // namespace progress
