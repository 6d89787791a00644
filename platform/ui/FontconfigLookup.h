/*
 * Declares a FontLookup that owns its fontconfig configuration from construction to destruction.
 * Copying is deleted because two owners would destroy the same configuration.
 */
#pragma once
// FontLookup through the system's fontconfig.
#include "platform/ui/FontLookup.h"

namespace platform {

class FontconfigLookup : public FontLookup {
 public:
  FontconfigLookup();
  ~FontconfigLookup() override;
  FontconfigLookup(const FontconfigLookup&) = delete;
  FontconfigLookup& operator=(const FontconfigLookup&) = delete;

  std::optional<FontFile> ByFamily(std::string_view family) override;
  std::optional<FontFile> ByLanguage(std::string_view language) override;
  std::optional<FontFile> Any() override;

 private:
  void* config_ = nullptr;  // FcConfig
};

}  // namespace platform
