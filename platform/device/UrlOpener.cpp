/*
 * Checks a URL and then passes it to a backend function, by default SDL_OpenURL. Open calls
 * IsAllowed first, so the backend is reached only with a URL that passed. Open and SetBackend
 * share one process-wide backend.
 */
#include "platform/device/UrlOpener.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

UrlOpener::Backend& CurrentBackend() {
  static UrlOpener::Backend backend = [](const char* url) { return SDL_OpenURL(url) == 0; };
  return backend;
}

// Folds only the text, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
  // The cast matters where char is signed: bytes of 0x80 and above would be negative and count as
  // control characters.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  size_t rest;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  // A host must follow; "https:///etc" or "http://" alone is not a page.
  return rest < url.size() && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    Log::Warning("refused to open '" + std::string(url) + "': only http and https pages are opened");
    return false;
  }
  // A string_view need not end in a zero byte, but the backend takes a C string.
  const std::string copy(url);
  if (!CurrentBackend()(copy.c_str())) {
    Log::Warning("could not open '" + copy + "': " + SDL_GetError());
    return false;
  }
  return true;
}

UrlOpener::Backend UrlOpener::SetBackend(Backend backend) {
  Backend previous = std::move(CurrentBackend());
  // An empty function brings back the SDL_OpenURL default, so Open has something to call.
  CurrentBackend() = backend ? std::move(backend) : [](const char* url) { return SDL_OpenURL(url) == 0; };
  return previous;
}

}  // namespace platform
