#pragma once
// The generated UI shapes behind the "generated:" sprite names, drawn anti-aliased.
#include <memory>
#include <string_view>

#include "platform/ui/Sprite.h"

namespace platform {

class SpriteShapes {
 public:
  // Null for an unknown shape name (the part after "generated:").
  static std::shared_ptr<Sprite> Make(std::string_view shape);
  static constexpr std::string_view kNames = "circle, ring, rounded, arrow";
};

}  // namespace platform
