/*
 * Turns picture pixels into sprites and keeps one shared sprite for each name that loads. A scene
 * field reaches Load through the FieldCodec; Load looks in the cache, then either has the shape
 * generated or reads and decodes a PNG and hands its pixels to FromPixels. Failures travel back as
 * a null sprite plus an error text, which the codec reports to its context.
 */
#include "platform/ui/Sprite.h"

#include <map>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/render/PngImage.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/TextureAtlas.h"

namespace platform {
namespace {

constexpr int kAtlasLimit = 256;  // larger pictures get a texture of their own

// The transparent comparator std::less<> lets Load search with a string_view without building a
// string first.
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> cache;
  return cache;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromPixels(std::string name, int width, int height, const std::uint8_t* rgbaTopFirst,
                                           Vector4 border) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->width = width;
  sprite->height = height;
  sprite->border = border;
  // Flip to bottom-first rows.
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  // The first source row lands in the last row: with height 3, row 0 goes to row 2 and row 2 to
  // row 0.
  std::vector<std::uint8_t> flipped(rowBytes * height);
  for (int r = 0; r < height; ++r)
    std::copy(rgbaTopFirst + r * rowBytes, rgbaTopFirst + (r + 1) * rowBytes, flipped.begin() + (height - 1 - r) * rowBytes);
  if (width <= kAtlasLimit && height <= kAtlasLimit) {
    // Add gives nothing when it has no region to offer, and control then falls through to a
    // texture of the sprite's own.
    if (auto region = TextureAtlas::Shared().Add(width, height, flipped.data(), true)) {
      sprite->texture = region->texture;
      sprite->uv = region->uv();
      return sprite;
    }
  }
  sprite->ownTexture_ = std::make_unique<UiTexture>(width, height);
  for (int r = 0; r < height; ++r) std::copy(flipped.begin() + r * rowBytes, flipped.begin() + (r + 1) * rowBytes, sprite->ownTexture_->row(r));
  // The raw pointer stays valid because ownTexture_ lives exactly as long as the sprite.
  sprite->texture = sprite->ownTexture_.get();
  sprite->uv = {0, 0, 1, 1};
  return sprite;
}

void Sprite::TrimCache() {
  auto& cache = Cache();
  // A use count of 1 means the cache holds the last reference. Erase returns the following
  // iterator, so the loop must not advance again after it.
  for (auto it = cache.begin(); it != cache.end();) it = it->second.use_count() == 1 ? cache.erase(it) : std::next(it);
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view name, std::string& error) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<Sprite> sprite;
  constexpr std::string_view kGenerated = "generated:";
  if (name.substr(0, kGenerated.size()) == kGenerated) {
    sprite = SpriteShapes::Make(name.substr(kGenerated.size()));
    if (!sprite) {
      error = "no generated sprite '" + std::string(name) + "' (" + std::string(SpriteShapes::kNames) + ")";
      return nullptr;
    }
  } else {
    std::string contentPath = "sprites/" + std::string(name);
    if (contentPath.size() < 4 || contentPath.compare(contentPath.size() - 4, 4, ".png") != 0) contentPath += ".png";
    auto file = Resources::Resolve(contentPath);
    if (!file) {
      error = "sprite '" + std::string(name) + "' is not a content path";
      return nullptr;
    }
    std::vector<std::uint8_t> bytes;
    if (!Resources::ReadBytes(contentPath, bytes)) {
      error = *file + ": cannot be read";
      return nullptr;
    }
    PngImage image;
    if (!PngImage::Decode(bytes, *file, image, error)) return nullptr;
    sprite = FromPixels(std::string(name), image.width, image.height, image.rgba.data());
  }
  // Only successes are stored, so a name that failed is tried again at the next request.
  cache.emplace(std::string(name), sprite);
  return sprite;
}

bool FieldCodec<SpriteHandle>::Load(const Json& j, SpriteHandle& out, LoadContext& ctx) {
  // A JSON null is a valid "no sprite" and succeeds, unlike a null handle coming from Load.
  if (j.is_null()) {
    out = nullptr;
    return true;
  }
  if (!j.is_string()) {
    ctx.Error("expected a sprite name, got " + JsonTypeName(j));
    return false;
  }
  std::string error;
  out = Sprite::Load(j.get<std::string>(), error);
  if (!out) {
    ctx.Error(error);
    return false;
  }
  return true;
}

}  // namespace platform
