/*
 * Turns table text into entries in one forward pass: each line is cut off the front of the view,
 * split at its separators into at most three views, and copied into strings only once it is
 * accepted. Splitting works on the raw text and unescaping on the finished fields, because an
 * unescaped "=" could no longer be told from a separator. Entries keep the order of their lines.
 */
#include "progress/TextTable.h"

#include <string>
#include <unordered_map>

#include "platform/core/Log.h"

namespace progress {
namespace {

std::string Where(std::string_view source, int line) {
  return std::string(source) + ":" + std::to_string(line) + ": ";
}

// The next "=" that is not written "\=".
std::size_t FindSeparator(std::string_view text) {
  // Stepping over the pair keeps an escaped "=" from matching on the next turn: in "a\=b=c" the
  // result is 4, not 2.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '=') {
      ++i;
    } else if (text[i] == '=') {
      return i;
    }
  }
  return std::string_view::npos;
}

std::string Unescape(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    // Only the backslash is dropped; the next turn copies the "=". A backslash before any other
    // character stays in the text.
    if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == '=') continue;
    out.push_back(field[i]);
  }
  return out;
}

}  // namespace

std::vector<TextTable::Entry> TextTable::Parse(std::string_view text, std::string_view source) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  std::vector<Entry> entries;
  std::unordered_map<std::string, int> firstLine;
  bool carriageReturnReported = false;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // Without a final line feed the rest of the text is the last line, and taking all of it ends
    // the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty()) continue;

    // Only line feeds end a line; a carriage return stays in the English text, so say so once.
    if (line.back() == '\r' && !carriageReturnReported) {
      platform::Log::Warning(Where(source, lineNumber) +
                             "line ends in a carriage return, which stays part of the English text");
      carriageReturnReported = true;
    }

    std::string_view fields[3];
    std::size_t count = 0;
    std::string_view rest = line;
    // Empty fields count, so "k==" has three and is accepted, while "k=a" stops at two and is
    // reported below.
    while (count < 3) {
      const std::size_t sep = FindSeparator(rest);
      fields[count++] = rest.substr(0, sep);
      if (sep == std::string_view::npos) break;
      rest.remove_prefix(sep + 1);
    }
    if (count < 3) {
      platform::Log::Error(Where(source, lineNumber) + "expected key=Chinese=English, found " +
                           std::to_string(count) + (count == 1 ? " field" : " fields") + ": \"" +
                           std::string(line) + "\"");
      continue;
    }

    std::string key = Unescape(fields[0]);
    // Keys are compared unescaped. A failed emplace keeps the stored line number, so a third
    // repetition still cites the first definition.
    const auto [it, inserted] = firstLine.emplace(key, lineNumber);
    if (!inserted) {
      platform::Log::Error(Where(source, lineNumber) + "repeated key \"" + key + "\" (first defined on line " +
                           std::to_string(it->second) + "); this line is skipped");
      continue;
    }
    entries.push_back(Entry{std::move(key), Unescape(fields[1]), Unescape(fields[2])});
  }
  return entries;
}

}  // namespace progress
