#pragma once
// Key names as scene files write them: "Space", "C", "PageUp", "Alpha1", ...
#include <optional>
#include <string_view>

#include "platform/input/KeyCode.h"

namespace platform {

class KeyNames {
 public:
  static std::optional<KeyCode> Find(std::string_view name);
};

}  // namespace platform
