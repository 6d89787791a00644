/*
 * Matches a stored key against the vocabulary table in table order, single keys by exact name and
 * family keys by stem plus a parsed number, and yields the kind of the first entry that fits.
 */
#include "progress/StoreVocabulary.h"

#include <charconv>

#include "progress/StoreKeys.h"

namespace progress {
namespace {

// The number that follows a stem, when it is written the one way the game writes it.
std::optional<int> Number(std::string_view digits) {
  // Nine digits at most keep the value within a 32-bit int.
  if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<platform::StoreKind> StoreVocabulary::KindOf(std::string_view key) {
  for (const keys::KeyKind& entry : keys::kVocabulary) {
    if (entry.first > entry.last) {
      if (key == entry.name) return entry.kind;
      continue;
    }
    if (!key.starts_with(entry.name)) continue;
    // A bare stem leaves no digits and fails here; "starl38" gives 38 and fits 1..38, while
    // "starl39" falls through to the next entries.
    const std::optional<int> n = Number(key.substr(entry.name.size()));
    if (n && *n >= entry.first && *n <= entry.last) return entry.kind;
  }
  return std::nullopt;
}

const char* StoreVocabulary::KindName(platform::StoreKind kind) {
  switch (kind) {
    case platform::StoreKind::Int: return "int";
    case platform::StoreKind::Float: return "float";
    case platform::StoreKind::String: return "string";
  }
  return "?";
}

}  // namespace progress
