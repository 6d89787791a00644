/*
 * Owns one GL texture name along with its size. Upload creates the name when needed and defines
 * storage and sampling, Update rewrites part of it, and Release deletes it. Upload and Update bind
 * on whichever texture unit is active and leave the texture bound there, while Bind selects the
 * unit first.
 */
#include "platform/render/GlTexture.h"

#include <utility>

namespace platform {

GlTexture::~GlTexture() { Release(); }

GlTexture::GlTexture(GlTexture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
  if (this != &other) {
    Release();
    id_ = std::exchange(other.id_, 0);
    width_ = other.width_;
    height_ = other.height_;
  }
  return *this;
}

bool GlTexture::Upload(int width, int height, const std::uint8_t* rgba, Filter filter, Wrap wrap, bool mipmaps) {
  if (width <= 0 || height <= 0) return false;
  // A later upload reuses the name, so ids taken earlier stay good.
  if (!id_) glGenTextures(1, &id_);
  width_ = width;
  height_ = height;
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // With null pixels there is nothing to build mipmaps from yet.
  const bool mip = mipmaps && filter == Filter::Linear && rgba;
  if (mip) glGenerateMipmap(GL_TEXTURE_2D);
  const GLint mag = filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
  // GL's default minifying filter expects mipmaps, and a texture without them would be incomplete,
  // so the filter must be set to match.
  const GLint min = mip ? GL_LINEAR_MIPMAP_LINEAR : mag;
  const GLint w = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
  return true;
}

void GlTexture::Update(int x, int y, int width, int height, const std::uint8_t* rgba) {
  if (!id_ || width <= 0 || height <= 0) return;
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GlTexture::Bind(int unit) const {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, id_);
}

void GlTexture::Release() {
  if (id_) glDeleteTextures(1, &id_);
  id_ = 0;
  width_ = height_ = 0;
}

}  // namespace platform
