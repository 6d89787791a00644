#include "platform/ui/UiTexture.h"

#include <algorithm>

namespace platform {
namespace {

// Never freed: textures held by other statics (the shared atlas, the sprite cache) are destroyed
// at exit after any function-local static made later would be.
std::vector<std::uint64_t>& Released() {
  static auto* released = new std::vector<std::uint64_t>();
  return *released;
}

std::uint64_t NextId() {
  static std::uint64_t next = 1;
  return next++;
}

}  // namespace

UiTexture::UiTexture(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), id_(NextId()),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {
  MarkRowsDirty(0, height_);
}

UiTexture::~UiTexture() { Released().push_back(id_); }

void UiTexture::MarkRowsDirty(int begin, int end) {
  begin = std::clamp(begin, 0, height_);
  end = std::clamp(end, 0, height_);
  if (begin >= end) return;
  if (!dirty()) {
    dirtyBegin_ = begin;
    dirtyEnd_ = end;
  } else {
    dirtyBegin_ = std::min(dirtyBegin_, begin);
    dirtyEnd_ = std::max(dirtyEnd_, end);
  }
}

std::vector<std::uint64_t> UiTexture::TakeReleased() {
  std::vector<std::uint64_t> out;
  out.swap(Released());
  return out;
}

}  // namespace platform
