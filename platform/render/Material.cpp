/*
 * Stores a surface's settings and loads them from scene JSON. Texture calls route "_MainTex" to
 * the public members and put other names in the private maps, so a value set under a name is read
 * back from the same place. Load writes straight into the given material, member by member.
 */
#include "platform/render/Material.h"

namespace platform {
namespace {
constexpr std::string_view kMainTex = "_MainTex";
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
  if (property == kMainTex)
    mainTextureOffset = offset;
  else
    otherOffsets_[std::string(property)] = offset;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
  if (property == kMainTex) return mainTextureOffset;
  auto it = otherOffsets_.find(property);
  // A name never set reads as a zero offset, and asking does not add it to the map.
  return it == otherOffsets_.end() ? Vector2::zero() : it->second;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
  if (property == kMainTex) mainTextureScale = scale;
}

void Material::SetTexture(std::string_view property, TextureHandle texture) {
  if (property == kMainTex)
    mainTexture = std::move(texture);
  else
    otherTextures_[std::string(property)] = std::move(texture);
}

TextureHandle Material::GetTexture(std::string_view property) const {
  if (property == kMainTex) return mainTexture;
  auto it = otherTextures_.find(property);
  return it == otherTextures_.end() ? nullptr : it->second;
}

void Material::SetColor(std::string_view property, const Color& c) {
  if (property == "_Color") color = c;
}

bool FieldCodec<Material>::Load(const Json& j, Material& out, LoadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected a material object, got " + JsonTypeName(j));
    return false;
  }
  // Each Load stands before "&& ok", so a failed member does not stop the later ones from loading,
  // and one pass reports the errors of them all.
  bool ok = true;
  // Members absent from the object keep the value the material already has.
  for (const auto& [name, value] : j.items()) {
    if (name == "color")
      ok = FieldCodec<Color>::Load(value, out.color, ctx) && ok;
    else if (name == "texture")
      ok = FieldCodec<TextureHandle>::Load(value, out.mainTexture, ctx) && ok;
    else if (name == "offset")
      ok = FieldCodec<Vector2>::Load(value, out.mainTextureOffset, ctx) && ok;
    else if (name == "scale")
      ok = FieldCodec<Vector2>::Load(value, out.mainTextureScale, ctx) && ok;
    else if (name == "unlit")
      ok = FieldCodec<bool>::Load(value, out.unlit, ctx) && ok;
    else if (name == "doubleSided")
      ok = FieldCodec<bool>::Load(value, out.doubleSided, ctx) && ok;
    else {
      ctx.Error("unknown material member '" + name + "'");
      ok = false;
    }
  }
  return ok;
}

}  // namespace platform
