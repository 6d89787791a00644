/*
 * Builds CPU pictures, either decoded from PNG files or generated by small formulas, and shares
 * them by name. Load asks the cache first, then generates or reads the picture and records it
 * under the name it was asked for. The cache holds weak pointers, so a picture lives only as long
 * as someone uses it and is built again by the next Load. The field codec goes through Load and so
 * shares pictures, while FromFile makes a new one each time.
 */
#include "platform/render/Texture.h"

#include <atomic>
#include <map>

#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/render/PngImage.h"

namespace platform {
namespace {

// Atomic, so textures made on different threads still get distinct ids; counting starts at 1.
std::uint64_t NextTextureId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

// std::less<> lets find take a string_view without building a string first.
std::map<std::string, std::weak_ptr<Texture>, std::less<>>& Cache() {
  static std::map<std::string, std::weak_ptr<Texture>, std::less<>> cache;
  return cache;
}

void Fill(Texture& t, auto shade) {
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) t.SetPixel(x, y, shade(x, y));
}

std::shared_ptr<Texture> Generate(std::string_view kind) {
  auto grey = [](float v) { return Color{v, v, v, 1}; };
  if (kind == "white") {
    auto t = std::make_shared<Texture>(1, 1, "generated:white");
    t->SetPixel(0, 0, Color::white());
    return t;
  }
  if (kind == "checker") {
    auto t = std::make_shared<Texture>(64, 64, "generated:checker");
    // Squares of 8 pixels: at (0, 0) the sum is 0 and gives 0.7, at (8, 0) it is 1 and gives
    // white.
    Fill(*t, [&](int x, int y) { return grey(((x / 8) + (y / 8)) % 2 ? 1.0f : 0.7f); });
    // Nearest filtering keeps the edges of the squares hard when the picture is enlarged.
    t->smooth = false;
    return t;
  }
  if (kind == "stripes") {
    // Bands across u, so a scrolling offset visibly moves them.
    auto t = std::make_shared<Texture>(64, 8, "generated:stripes");
    Fill(*t, [&](int x, int) { return grey((x / 16) % 2 ? 1.0f : 0.55f); });
    return t;
  }
  if (kind == "noise") {
    // Soft blotches around mid grey: fields and water read as surfaces, not as flat paint.
    auto t = std::make_shared<Texture>(64, 64, "generated:noise");
    RandomSource random(7);
    std::vector<float> coarse(8 * 8);
    for (float& v : coarse) v = random.Range(0.8f, 1.0f);
    // Blends an 8 by 8 grid of greys bilinearly, then adds fine grain. Neighbours wrap so the
    // blotches tile: x = 60 gives fx 7.5, so x0 is 7, x1 is 0 and tx is 0.5, halfway between the
    // last and first columns.
    Fill(*t, [&](int x, int y) {
      const float fx = x / 8.0f, fy = y / 8.0f;
      const int x0 = static_cast<int>(fx) % 8, y0 = static_cast<int>(fy) % 8;
      const int x1 = (x0 + 1) % 8, y1 = (y0 + 1) % 8;
      const float tx = fx - static_cast<int>(fx), ty = fy - static_cast<int>(fy);
      const float a = Mathf::Lerp(coarse[y0 * 8 + x0], coarse[y0 * 8 + x1], tx);
      const float b = Mathf::Lerp(coarse[y1 * 8 + x0], coarse[y1 * 8 + x1], tx);
      return grey(Mathf::Lerp(a, b, ty) + random.Range(-0.03f, 0.03f));
    });
    return t;
  }
  if (kind == "runway") {
    // Asphalt along v with edge lines and a dashed centre line.
    auto t = std::make_shared<Texture>(64, 256, "generated:runway");
    Fill(*t, [&](int x, int y) {
      if (x < 3 || x >= 61) return grey(0.95f);
      // The dashes are 4 pixels wide and 32 rows long with gaps of 32, so 256 rows hold four whole
      // periods and the line tiles along v.
      if (x >= 30 && x < 34 && (y / 32) % 2 == 0) return grey(0.95f);
      return grey(0.32f);
    });
    return t;
  }
  return nullptr;
}

}  // namespace

// A size below 1 becomes 1, so there is always a pixel to clamp to. The pixels start opaque white;
// their count uses width_ and height_, which must stay declared before pixels_.
Texture::Texture(int width, int height, std::string name)
    : width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      name_(std::move(name)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 255),
      id_(NextTextureId()) {}

Color Texture::GetPixel(int x, int y) const {
  x = Mathf::Clamp(x, 0, width_ - 1);
  y = Mathf::Clamp(y, 0, height_ - 1);
  // Rows are stored top first but y counts from the bottom: in a picture 2 wide and 4 high, (1, 0)
  // is in row 3, at byte (3 * 2 + 1) * 4 = 28.
  const size_t i = (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return Color::FromBytes(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]);
}

void Texture::SetPixel(int x, int y, const Color& c) {
  // Writes outside the picture are dropped, whereas GetPixel clamps. The version is left alone, so
  // call Apply once after a batch of writes.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const size_t i = (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  const std::uint32_t v = c.ToRgba8();
  pixels_[i] = static_cast<std::uint8_t>(v >> 24);
  pixels_[i + 1] = static_cast<std::uint8_t>(v >> 16);
  pixels_[i + 2] = static_cast<std::uint8_t>(v >> 8);
  pixels_[i + 3] = static_cast<std::uint8_t>(v);
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, std::string& error) {
  PngImage image;
  if (!PngImage::Read(path, image, error)) return nullptr;
  auto t = std::make_shared<Texture>(image.width, image.height, path);
  t->pixels_ = std::move(image.rgba);
  return t;
}

std::shared_ptr<Texture> Texture::Load(std::string_view name, std::string& error) {
  auto& cache = Cache();
  // An entry whose last user has gone fails to lock; the name is then loaded afresh and its entry
  // overwritten below.
  if (auto it = cache.find(name); it != cache.end())
    if (auto alive = it->second.lock()) return alive;
  std::shared_ptr<Texture> t;
  constexpr std::string_view kGenerated = "generated:";
  if (name.substr(0, kGenerated.size()) == kGenerated) {
    t = Generate(name.substr(kGenerated.size()));
    if (!t) {
      error = "no generated texture '" + std::string(name) + "' (checker, stripes, noise, runway, white)";
      return nullptr;
    }
  } else {
    std::string contentPath = "textures/" + std::string(name);
    // Both "runway" and "runway.png" resolve to textures/runway.png.
    if (contentPath.size() < 4 || contentPath.compare(contentPath.size() - 4, 4, ".png") != 0) contentPath += ".png";
    auto file = Resources::Resolve(contentPath);
    if (!file) {
      error = "texture '" + std::string(name) + "' is not a content path";
      return nullptr;
    }
    std::vector<std::uint8_t> bytes;
    if (!Resources::ReadBytes(contentPath, bytes)) {
      error = *file + ": cannot be read";
      return nullptr;
    }
    PngImage image;
    if (!PngImage::Decode(bytes, *file, image, error)) return nullptr;
    t = std::make_shared<Texture>(image.width, image.height, *file);
    t->pixels_ = std::move(image.rgba);
  }
  // Failures return before this, so a name that failed is tried again by the next Load.
  cache[std::string(name)] = t;
  return t;
}

// Textures still in use stay alive with their holders, but a later Load of the same name makes a
// separate object.
void Texture::ClearCache() { Cache().clear(); }

// Null is a valid value meaning no texture. A value of another type leaves out untouched, while a
// name that fails to load leaves it null.
bool FieldCodec<TextureHandle>::Load(const Json& j, TextureHandle& out, LoadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return true;
  }
  if (!j.is_string()) {
    ctx.Error("expected a texture name, got " + JsonTypeName(j));
    return false;
  }
  std::string error;
  out = Texture::Load(j.get<std::string>(), error);
  if (!out) {
    ctx.Error(error);
    return false;
  }
  return true;
}

}  // namespace platform
