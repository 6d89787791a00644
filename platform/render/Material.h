#pragma once
// How a surface looks: a colour, an optional texture with its offset and tiling, lit (flat
// shaded by the sun) or unlit. Each renderer owns its material, so changing one never changes
// another. Scene files write it as an object:
//   "material": {"color": "#3E8E41", "texture": "generated:noise", "offset": [0, 0],
//                "scale": [8, 8], "unlit": false, "doubleSided": false}
// A colour with alpha below 1 is drawn blended, after the solid surfaces.
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Vector2.h"
#include "platform/render/Texture.h"

namespace platform {

class Material {
 public:
  Color color = Color::white();
  TextureHandle mainTexture;
  Vector2 mainTextureOffset;
  Vector2 mainTextureScale{1, 1};
  bool unlit = false;
  bool doubleSided = false;

  // Texture properties by name; "_MainTex" is the one the renderer draws, others are kept.
  void SetTextureOffset(std::string_view property, Vector2 offset);
  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTextureScale(std::string_view property, Vector2 scale);
  void SetTexture(std::string_view property, TextureHandle texture);
  TextureHandle GetTexture(std::string_view property) const;
  // "_Color" is the main colour.
  void SetColor(std::string_view property, const Color& c);

  bool transparent() const { return color.a < 0.999f; }

 private:
  std::map<std::string, Vector2, std::less<>> otherOffsets_;
  std::map<std::string, TextureHandle, std::less<>> otherTextures_;
};

template <>
struct FieldCodec<Material> : ValueCodec<Material> {
  static bool Load(const Json& j, Material& out, LoadContext& ctx);
};

}  // namespace platform
