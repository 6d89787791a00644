#pragma once
// Where the text renderer asks for font files. The game uses fontconfig (FontconfigLookup); tests
// put in their own.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct FontFile {
  std::string path;
  int index = 0;  // face within a collection (.ttc)
};

class FontLookup {
 public:
  virtual ~FontLookup() = default;
  // A font of exactly this family.
  virtual std::optional<FontFile> ByFamily(std::string_view family) = 0;
  // A font that covers the language ("zh-cn").
  virtual std::optional<FontFile> ByLanguage(std::string_view language) = 0;
  // Any usable font (the system's sans-serif).
  virtual std::optional<FontFile> Any() = 0;
};

}  // namespace platform
