#pragma once
// Key names as scene files write them: "Space", "C", "PageUp", "Alpha1", ...
#include <optional>
#include <string_view>

#include "platform/input/KeyCode.h"

namespace platform {

class KeyNames {
 public:
  static std::optional<KeyCode> Find(std::string_view name);
  // The name Find takes for the key; empty for None and Count.
  static std::string_view NameOf(KeyCode key);
};

}  // namespace platform
