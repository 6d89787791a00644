#pragma once
// The save export: a JSON document holding keys of the save store with their types, which a
// player can carry to another machine and import there.
//
//   {"format": "contrail-save", "version": 1, "exported": "2027-01-02T08:00:00Z",
//    "keys": [{"key": "Coins", "type": "int", "value": 300},
//             {"key": "sound", "type": "float", "value": 0.1},
//             {"key": "lang", "type": "string", "value": "en"},
//             {"key": "...", "type": "string", "base64": "AP8="}]}
//
// A string that is not valid UTF-8 (binary data such as a recorded run) is written as "base64"
// instead of "value", so that every byte comes back. Reading checks the whole document before
// it yields anything: the format and version, every key against the vocabulary
// (StoreVocabulary) and every value against its key's type; one fault refuses the document.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/StoreValue.h"

namespace progress {

class SaveDocument {
 public:
  static constexpr std::string_view kFormat = "contrail-save";
  static constexpr int kVersion = 1;
  // Larger files are refused unread; the whole store is a few kilobytes.
  static constexpr size_t kMaxBytes = 64u << 20;

  using Entry = std::pair<std::string, platform::StoreValue>;

  // The document of entries, in key order; exported is the UTC time written into it.
  static std::string Write(std::vector<Entry> entries, std::string_view exported);
  // The entries of text in document order, or false with error saying what is wrong and where.
  static bool Read(std::string_view text, std::vector<Entry>& entries, std::string& error);

  static std::string Base64(std::string_view bytes);
  static bool FromBase64(std::string_view text, std::string& bytes);
  static bool IsUtf8(std::string_view text);
};

}  // namespace progress
