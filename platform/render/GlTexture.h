#pragma once
// A 2-D RGBA8 texture on the GPU. Needs a current GL context.
#include <GLES3/gl3.h>

#include <cstdint>

namespace platform {

class GlTexture {
 public:
  enum class Filter { Nearest, Linear };
  enum class Wrap { Clamp, Repeat };

  GlTexture() = default;
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  GlTexture(GlTexture&& other) noexcept;
  GlTexture& operator=(GlTexture&& other) noexcept;

  // Creates (or replaces) the texture from width * height RGBA8 pixels, rows bottom to top as GL
  // reads them; pixels may be null to allocate only. Mipmaps are built for Linear filtering when
  // asked.
  bool Upload(int width, int height, const std::uint8_t* rgba, Filter filter = Filter::Linear,
              Wrap wrap = Wrap::Clamp, bool mipmaps = false);
  // Replaces a sub-rectangle (a glyph in an atlas); no mipmap rebuild.
  void Update(int x, int y, int width, int height, const std::uint8_t* rgba);
  void Bind(int unit) const;
  void Release();

  GLuint id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool valid() const { return id_ != 0; }

 private:
  GLuint id_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace platform
