#pragma once
// Opens web pages in the system's browser through SDL (never a shell). Only http and https URLs
// are opened; anything else (file:, javascript:, intent:, a bare path) is refused and logged.
#include <functional>
#include <string_view>

namespace platform {

class UrlOpener {
 public:
  using Backend = std::function<bool(const char* url)>;

  // True when the URL was handed to the system.
  static bool Open(std::string_view url);
  // http:// or https:// (any letter case) followed by a host, with no control characters or
  // spaces anywhere.
  static bool IsAllowed(std::string_view url);
  // Replaces what opens an allowed URL (default: SDL_OpenURL); returns the previous one.
  static Backend SetBackend(Backend backend);
};

}  // namespace platform
