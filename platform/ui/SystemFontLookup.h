#pragma once
// FontLookup over a folder of font files by their well-known names: the phone's /system/fonts,
// where there is no fontconfig. Chinese comes from Noto Sans CJK (its simplified-Chinese face),
// Noto Sans SC or Droid Sans Fallback, whichever the device has; Latin text from Roboto or
// Droid Sans.
#include <string>

#include "platform/ui/FontLookup.h"

namespace platform {

class SystemFontLookup : public FontLookup {
 public:
  static constexpr const char* kPhoneFolder = "/system/fonts";

  explicit SystemFontLookup(std::string folder = kPhoneFolder) : folder_(std::move(folder)) {}

  std::optional<FontFile> ByFamily(std::string_view family) override;
  std::optional<FontFile> ByLanguage(std::string_view language) override;
  std::optional<FontFile> Any() override;

 private:
  std::optional<FontFile> First(std::initializer_list<FontFile> candidates) const;
  std::string folder_;
};

}  // namespace platform
