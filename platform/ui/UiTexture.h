#pragma once
// An RGBA8 picture the UI draws from (an atlas page or a large sprite), kept on the CPU so that
// headless runs build it too. Rows are stored bottom first, as GL takes them, so texture
// coordinates grow upwards like UI coordinates. The renderer uploads the rows marked dirty.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class UiTexture {
 public:
  UiTexture(int width, int height);
  ~UiTexture();
  UiTexture(const UiTexture&) = delete;
  UiTexture& operator=(const UiTexture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint64_t id() const { return id_; }
  std::uint8_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_ * 4; }
  const std::uint8_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_ * 4; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  // Rows [dirtyBegin, dirtyEnd) changed since the renderer last took them.
  void MarkRowsDirty(int begin, int end);
  bool dirty() const { return dirtyBegin_ < dirtyEnd_; }
  int dirtyBegin() const { return dirtyBegin_; }
  int dirtyEnd() const { return dirtyEnd_; }
  void ClearDirty() { dirtyBegin_ = dirtyEnd_ = 0; }

  // Ids of textures destroyed since the last call, so the renderer can free their GL copies.
  static std::vector<std::uint64_t> TakeReleased();

 private:
  int width_;
  int height_;
  std::uint64_t id_;
  std::vector<std::uint8_t> pixels_;
  int dirtyBegin_ = 0;
  int dirtyEnd_ = 0;
};

}  // namespace platform
