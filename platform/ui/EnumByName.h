#pragma once
// Reads an enumeration field from a scene file by its name ("Filled") or its number (2).
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/FieldCodec.h"

namespace platform {

template <class E>
bool LoadEnumByName(const Json& j, E& out, std::initializer_list<std::string_view> names, LoadContext& ctx) {
  if (j.is_number_integer()) {
    const long long v = j.get<long long>();
    if (v >= 0 && v < static_cast<long long>(names.size())) {
      out = static_cast<E>(v);
      return true;
    }
  } else if (j.is_string()) {
    const std::string s = j.get<std::string>();
    int i = 0;
    for (std::string_view n : names) {
      if (n == s) {
        out = static_cast<E>(i);
        return true;
      }
      ++i;
    }
  }
  std::string list;
  for (std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
  ctx.Error("expected one of " + list + ", got " + (j.is_string() ? "'" + j.get<std::string>() + "'" : JsonTypeName(j)));
  return false;
}

}  // namespace platform

// Declares the scene-file codec of an enumeration whose values run 0, 1, 2, ... in the order of
// the names. Use at global scope.
#define UI_ENUM_FIELD(E, ...)                                                           \
  template <>                                                                           \
  struct platform::FieldCodec<E> : platform::ValueCodec<E> {                             \
    static bool Load(const platform::Json& j, E& out, platform::LoadContext& ctx) {     \
      return platform::LoadEnumByName(j, out, {__VA_ARGS__}, ctx);                      \
    }                                                                                   \
  };
