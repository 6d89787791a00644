#pragma once
// A picture for UI images. Scene files name sprites: "pilot" is content/sprites/pilot.png; flat UI
// shapes are generated instead of read: "generated:circle", "generated:ring",
// "generated:rounded" (a rounded rectangle with borders for sliced drawing), "generated:arrow"
// (pointing up; rotate the object for other directions). Sprites are shared by name and small ones
// are packed into the shared UI atlas.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/FieldCodec.h"
#include "platform/core/Vector4.h"
#include "platform/ui/UiTexture.h"

namespace platform {

class Sprite {
 public:
  std::string name;
  int width = 0;
  int height = 0;
  Vector4 border;  // left, bottom, right, top in pixels: the parts sliced drawing keeps unstretched
  UiTexture* texture = nullptr;
  Rect uv;         // the picture within texture (0..1, y up)

  // Texture coordinates at a normalized point of the picture (0,0 bottom-left .. 1,1 top-right).
  Vector2 UvAt(Vector2 n) const { return {uv.x + uv.width * n.x, uv.y + uv.height * n.y}; }
  float aspect() const { return height > 0 ? static_cast<float>(width) / height : 1.0f; }

  // A sprite from RGBA8 pixels, top row first (as image files store them).
  static std::shared_ptr<Sprite> FromPixels(std::string name, int width, int height, const std::uint8_t* rgbaTopFirst,
                                            Vector4 border = {});
  // The shared sprite of a name as above; null with a message in error when it cannot be had.
  static std::shared_ptr<Sprite> Load(std::string_view name, std::string& error);
  // Forgets the loaded sprites that nothing shows any more (short of memory).
  static void TrimCache();

 private:
  std::unique_ptr<UiTexture> ownTexture_;  // for pictures too large for the atlas
};

using SpriteHandle = std::shared_ptr<Sprite>;

// A sprite field: a name as above, or null for none.
template <>
struct FieldCodec<SpriteHandle> : ValueCodec<SpriteHandle> {
  static bool Load(const Json& j, SpriteHandle& out, LoadContext& ctx);
};

}  // namespace platform
