#pragma once
// A stored value keeps the type it was written with; a read of another type yields that type's
// zero, so the type is part of the value.
#include <string>
#include <variant>

namespace platform {

using StoreValue = std::variant<int, float, std::string>;

// How a value's type is recorded in the save file. The numbers are part of the file format.
enum class StoreKind { Int = 1, Float = 2, String = 3 };

inline StoreKind KindOf(const StoreValue& value) {
  switch (value.index()) {
    case 0: return StoreKind::Int;
    case 1: return StoreKind::Float;
    default: return StoreKind::String;
  }
}

}  // namespace platform
