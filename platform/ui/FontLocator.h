#pragma once
// Chooses the fonts for all text: the CJK font the game ships with on Debian ("WenQuanYi Micro
// Hei"), else any font that covers simplified Chinese, and a Latin fallback. When no Chinese font
// exists it says so once, naming the package to install, and text falls back to what there is.
#include <vector>

#include "platform/ui/FontLookup.h"

namespace platform {

struct FontChoice {
  std::vector<FontFile> files;  // in fallback order
  bool coversChinese = false;
};

class FontLocator {
 public:
  static constexpr const char* kPreferredFamily = "WenQuanYi Micro Hei";
  static constexpr const char* kDebianPackage = "fonts-wqy-microhei";

  static FontChoice Locate(FontLookup& lookup);
};

}  // namespace platform
