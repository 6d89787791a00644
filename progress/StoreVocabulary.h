#pragma once
// Which keys the save store may hold and of which type (progress::keys::kVocabulary).
#include <optional>
#include <string_view>

#include "platform/store/StoreValue.h"

namespace progress {

class StoreVocabulary {
 public:
  // The type of key, or nothing when the game has no such key. A family key is its stem and a
  // number in the family's range written without sign or leading zeros ("starl7", not "starl07").
  static std::optional<platform::StoreKind> KindOf(std::string_view key);
  static const char* KindName(platform::StoreKind kind);  // "int", "float", "string"
};

}  // namespace progress
