/*
 * Finds a font file by trying fixed lists of file names in one folder. ByFamily, ByLanguage and
 * Any differ only in the candidates they pass to First, where list order is preference order.
 */
#include "platform/ui/SystemFontLookup.h"

#include <filesystem>

namespace platform {
namespace {

// Faces of NotoSansCJK-Regular.ttc: Japanese, Korean, simplified Chinese, traditional Chinese,
// Hong Kong.
constexpr int kCjkSimplifiedChinese = 2;

}  // namespace

// Passing an error_code keeps is_regular_file from throwing, so a path that can't be examined
// counts as absent and the next candidate is tried.
std::optional<FontFile> SystemFontLookup::First(std::initializer_list<FontFile> candidates) const {
  for (const FontFile& candidate : candidates) {
    const std::filesystem::path path = std::filesystem::path(folder_) / candidate.path;
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return FontFile{path.string(), candidate.index};
  }
  return std::nullopt;
}

std::optional<FontFile> SystemFontLookup::ByFamily(std::string_view family) {
  if (family == "Noto Sans CJK SC") return First({{"NotoSansCJK-Regular.ttc", kCjkSimplifiedChinese}});
  if (family == "Roboto") return First({{"Roboto-Regular.ttf", 0}});
  return std::nullopt;
}

std::optional<FontFile> SystemFontLookup::ByLanguage(std::string_view language) {
  // Just the first two characters count, so "zh", "zh-CN" and "zh-TW" all take the Chinese list.
  if (language.substr(0, 2) != "zh") return Any();
  return First({{"NotoSansCJK-Regular.ttc", kCjkSimplifiedChinese},
                {"NotoSansSC-Regular.otf", 0},
                {"DroidSansFallbackFull.ttf", 0},
                {"DroidSansFallback.ttf", 0}});
}

std::optional<FontFile> SystemFontLookup::Any() {
  return First({{"Roboto-Regular.ttf", 0}, {"DroidSans.ttf", 0}, {"NotoSans-Regular.ttf", 0}});
}

}  // namespace platform
