/*
 * Turns typed store entries into the JSON text of a save export and back. Write sorts the entries
 * and formats them one to a line. Read parses the text, checks the header fields, passes each item
 * to ReadEntry and hands the result over only after the last item has passed. The UTF-8 and base64
 * helpers join the two directions: they decide how a string is spelled on the way out and restore
 * its bytes on the way in. Nothing is kept between calls, and a refusal is a false result with a
 * sentence in error.
 */
#include "progress/SaveDocument.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "progress/StoreVocabulary.h"

namespace progress {
namespace {

using Json = nlohmann::json;

// A character's position is its six-bit value: 'A' is 0, 'a' 26, '0' 52, '/' 63. The array also
// holds a terminating NUL at index 64, so searches must stop after 64 characters.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at line 1, ...".
std::string Plain(const std::exception& e) {
  std::string text = e.what();
  if (text.starts_with("[json.exception.")) {
    const auto end = text.find("] ");
    if (end != std::string::npos) text.erase(0, end + 2);
  }
  return text;
}

const char* Describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::number_integer:
    // nlohmann parses 5 as unsigned and -5 as signed; both read the same to a player. 5.0 and 5e0
    // are floats to it, hence the wording of the next case.
    case Json::value_t::number_unsigned: return "a whole number";
    case Json::value_t::number_float: return "a number with a fraction or exponent";
    case Json::value_t::string: return "text";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "something else";
  }
}

// One entry of "keys", checked against the vocabulary.
bool ReadEntry(const Json& item, size_t index, SaveDocument::Entry& entry, std::string& error) {
  // index counts from 0 and the message from 1. Entries are named by position only until their key
  // is known.
  const std::string where = "entry " + std::to_string(index + 1) + " of \"keys\"";
  if (!item.is_object()) {
    error = where + " is " + Describe(item) + ", not an object";
    return false;
  }
  const auto key = item.find("key");
  if (key == item.end() || !key->is_string()) {
    error = where + " has no \"key\" text";
    return false;
  }
  const std::string name = key->get<std::string>();
  const std::string what = "key \"" + (SaveDocument::IsUtf8(name) ? name : SaveDocument::Base64(name)) + "\"";
  // Refusing extra fields means a misspelt one is reported by its own name instead of being
  // ignored.
  for (auto field = item.begin(); field != item.end(); ++field) {
    if (field.key() != "key" && field.key() != "type" && field.key() != "value" && field.key() != "base64") {
      error = what + " has an unknown field \"" + field.key() + "\"";
      return false;
    }
  }
  // The vocabulary decides the kind; the document's "type" only has to agree with it.
  const std::optional<platform::StoreKind> kind = StoreVocabulary::KindOf(name);
  if (!kind) {
    error = what + " is not a key of this game";
    return false;
  }
  const char* expected = StoreVocabulary::KindName(*kind);
  const auto type = item.find("type");
  if (type == item.end() || !type->is_string()) {
    error = what + " has no \"type\" text";
    return false;
  }
  if (type->get<std::string>() != expected) {
    error = what + " is stored as " + expected + ", not as " + type->dump();
    return false;
  }
  const auto value = item.find("value");
  const auto base64 = item.find("base64");
  // The two sides are equal when both fields are missing or both are present. Past this test
  // exactly one iterator is valid, and after the next one Int and Float can dereference value
  // without asking.
  if ((value == item.end()) == (base64 == item.end())) {
    error = what + " needs either \"value\" or \"base64\"";
    return false;
  }
  if (base64 != item.end() && *kind != platform::StoreKind::String) {
    error = what + ": only text may be written as \"base64\"";
    return false;
  }
  entry.first = name;
  switch (*kind) {
    case platform::StoreKind::Int: {
      // The last condition is for unsigned numbers above the long long range: 18446744073709551615
      // would convert to -1 and pass both signed bounds. A float such as 300.0 is refused even
      // though it is whole.
      if (value->is_number_integer() && value->get<long long>() >= std::numeric_limits<int>::min() &&
          value->get<long long>() <= std::numeric_limits<int>::max() &&
          (!value->is_number_unsigned() || value->get<unsigned long long>() <= std::numeric_limits<int>::max())) {
        entry.second = static_cast<int>(value->get<long long>());
        return true;
      }
      error = what + " needs a whole number from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
              std::to_string(std::numeric_limits<int>::max()) + ", got " +
              (value->is_number() ? value->dump() : std::string(Describe(*value)));
      return false;
    }
    case platform::StoreKind::Float: {
      // NaN stands for anything that is not a number, so the isfinite test covers the wrong type
      // as well. The range is checked as a double because converting 1e39 to float would be
      // undefined. Whole numbers are accepted.
      const double number = value->is_number() ? value->get<double>() : std::nan("");
      if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
        entry.second = static_cast<float>(number);
        return true;
      }
      error = what + " needs a number within the range of a float, got " +
              (value->is_number() ? value->dump() : std::string(Describe(*value)));
      return false;
    }
    case platform::StoreKind::String: {
      if (value != item.end()) {
        if (!value->is_string()) {
          error = what + " needs text, got " + Describe(*value);
          return false;
        }
        entry.second = value->get<std::string>();
        return true;
      }
      std::string bytes;
      // Text that is valid UTF-8 may also arrive as base64; only Write insists on the plain form
      // for it.
      if (!base64->is_string() || !SaveDocument::FromBase64(base64->get<std::string>(), bytes)) {
        error = what + " has a \"base64\" that is not base64 text";
        return false;
      }
      entry.second = std::move(bytes);
      return true;
    }
  }
  return false;
}

}  // namespace

std::string SaveDocument::Write(std::vector<Entry> entries, std::string_view exported) {
  // Orders by the bytes of the key. With distinct keys, two exports of the same entries differ
  // only in "exported".
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.first < b.first; });
  // Written by hand, one key a line, so that two exports compare well with diff.
  std::string out = "{\n  \"format\": " + Json(kFormat).dump() + ",\n  \"version\": " + std::to_string(kVersion) +
                    ",\n  \"exported\": " + Json(exported).dump(-1, ' ', false, Json::error_handler_t::replace) +
                    ",\n  \"keys\": [";
  bool first = true;
  for (const auto& [key, value] : entries) {
    Json item;
    item["key"] = key;
    item["type"] = StoreVocabulary::KindName(platform::KindOf(value));
    if (const int* i = std::get_if<int>(&value)) {
      item["value"] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      // Every float is exact as a double, so the cast in ReadEntry gives the same float back: 0.1f
      // is written as 0.10000000149011612. NaN and infinity would come out as null, which Read
      // refuses.
      item["value"] = static_cast<double>(*f);
    } else {
      const std::string& text = std::get<std::string>(value);
      // The value is dumped below in nlohmann's strict mode, which throws on malformed UTF-8, so
      // such bytes must take the base64 branch.
      if (IsUtf8(text)) {
        item["value"] = text;
      } else {
        item["base64"] = Base64(text);
      }
    }
    // The comma goes before each entry but the first, since JSON allows none after the last.
    out += first ? "\n    " : ",\n    ";
    first = false;
    // Fields in a fixed order: key, type, then the value.
    out += "{\"key\": " + item["key"].dump(-1, ' ', false, Json::error_handler_t::replace) + ", \"type\": " + item["type"].dump() + ", ";
    out += item.contains("value") ? "\"value\": " + item["value"].dump() : "\"base64\": " + item["base64"].dump();
    out += "}";
  }
  // If first is still true there were no entries, and the list closes at once as "[]".
  out += first ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

bool SaveDocument::Read(std::string_view text, std::vector<Entry>& entries, std::string& error) {
  // After a refusal the caller holds an empty list, not its earlier content. An empty "keys" list
  // is valid and gives the same with true.
  entries.clear();
  if (text.size() > kMaxBytes) {
    error = "it is larger than a save export can be (" + std::to_string(kMaxBytes >> 20) + " MiB)";
    return false;
  }
  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::exception& e) {
    error = "it is not a save export of this game (" + Plain(e) + ")";
    return false;
  }
  // The order of the tests matters: operator[] throws on most non-objects and would insert a null
  // for a missing name.
  if (!document.is_object() || !document.contains("format") || document["format"] != kFormat) {
    error = "it is not a save export of this game (no \"format\": \"contrail-save\")";
    return false;
  }
  const auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer()) {
    error = "it has no save format version";
    return false;
  }
  if (*version != kVersion) {
    // Version 2 counts as newer, 0 and -1 as unknown. Testing for unsigned first keeps -1 from
    // converting to a huge number.
    const bool newer = version->is_number_unsigned() && version->get<unsigned long long>() > kVersion;
    error = "it has save format version " + version->dump() + (newer ? ", from a newer game;" : ", which is unknown;") +
            " this game reads version " + std::to_string(kVersion);
    return false;
  }
  // Comes after the version check, so a newer format with additional fields is reported as newer.
  // "exported" may be there but is neither required nor read.
  for (auto field = document.begin(); field != document.end(); ++field) {
    if (field.key() != "format" && field.key() != "version" && field.key() != "exported" && field.key() != "keys") {
      error = "it has an unknown field \"" + field.key() + "\"";
      return false;
    }
  }
  const auto keys = document.find("keys");
  if (keys == document.end() || !keys->is_array()) {
    error = "it has no \"keys\" list";
    return false;
  }
  std::vector<Entry> read;
  read.reserve(keys->size());
  std::unordered_set<std::string> seen;
  for (size_t i = 0; i < keys->size(); ++i) {
    Entry entry;
    if (!ReadEntry((*keys)[i], i, entry, error)) return false;
    // The parser does not compare separate list items, so a repeated key has to be caught here.
    if (!seen.insert(entry.first).second) {
      error = "key \"" + entry.first + "\" appears twice";
      return false;
    }
    read.push_back(std::move(entry));
  }
  entries = std::move(read);
  return true;
}

std::string SaveDocument::Base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    unsigned chunk = 0;
    // Missing bytes of the last group count as zero. The cast to unsigned char keeps a byte such
    // as 0xff from being sign-extended over the rest of chunk.
    for (size_t k = 0; k < 3; ++k) chunk = chunk << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    // n bytes need n + 1 characters. The bytes 00 ff make chunk 0x00ff00, digits 0, 15 and 60, and
    // so "AP8=".
    for (size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[(chunk >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

bool SaveDocument::FromBase64(std::string_view text, std::string& bytes) {
  bytes.clear();
  // Padding is required and white space is not skipped. Empty text is valid and gives no bytes.
  if (text.size() % 4 != 0) return false;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    unsigned chunk = 0;
    int pad = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      unsigned digit = 0;
      // Padding may stand only in the last two places of the last group; elsewhere '=' is not
      // found in the alphabet and is refused.
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        ++pad;
      } else if (pad > 0) {
        return false;  // data after padding
      } else if (const char* at = std::char_traits<char>::find(kAlphabet, 64, c); at && c != '\0') {
        digit = static_cast<unsigned>(at - kAlphabet);
      } else {
        return false;
      }
      // Padding adds a zero digit, so chunk always has 24 bits for the masks below: "AP8=" gives
      // 0x00ff00 and passes, "AP9=" gives 0x00ff40 and is refused.
      chunk = chunk << 6 | digit;
    }
    // The bits that padding leaves over must be zero, so that each byte string has one spelling.
    if ((pad == 1 && (chunk & 0xff)) || (pad == 2 && (chunk & 0xffff))) return false;
    for (int k = 0; k < 3 - pad; ++k) bytes += static_cast<char>((chunk >> (16 - 8 * k)) & 0xff);
  }
  return true;
}

bool SaveDocument::IsUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    unsigned code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xc2 && c <= 0xdf) {
      // Lead bytes 0xc0 and 0xc1 are left out because they could only spell code points below
      // 0x80, so two-byte forms need no overlong test later.
      length = 2, code = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
      length = 3, code = c & 0x0f;
    } else if (c >= 0xf0 && c <= 0xf4) {
      length = 4, code = c & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is refused before the loop can read past it.
    if (i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      // Each following byte adds six bits: e2 82 ac gives 0x2, 0x82, then 0x20ac.
      code = code << 6 | (next & 0x3f);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10ffff)) ||
        (code >= 0xd800 && code <= 0xdfff))
      return false;
    i += length;
  }
  return true;
}

}  // namespace progress
