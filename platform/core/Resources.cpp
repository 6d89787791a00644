/*
 * Turns content paths into file paths under one process-wide root and reads those files whole
 * through SDL. Reads and existence checks pass through Resolve first, so a refused path never
 * reaches the disk. The root is looked up on first use and kept until SetContentRoot replaces it;
 * later calls see the new value.
 */
#include "platform/core/Resources.h"

#include <SDL2/SDL_rwops.h>

#include <filesystem>

#include "platform/core/Log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// False for folders and other things that are not files (SDL would open a folder on Linux). On
// the phone a relative path is an asset of the APK, which SDL looks up itself.
bool MayOpen(const std::string& file) {
#ifdef __ANDROID__
  if (file.empty() || file.front() != '/') return true;
#endif
  // With the error code overload, a missing file yields false instead of an exception.
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

// Reads a whole file through SDL's file streams.
template <class Buffer>
bool ReadStream(const std::string& file, Buffer& out) {
  if (!MayOpen(file)) return false;
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) return false;
  // Filled locally and moved out at the end, so out keeps its old contents when the file cannot be
  // opened.
  Buffer data;
  const Sint64 size = SDL_RWsize(stream);
  // The size is only a reservation hint; SDL reports a negative one when it is unknown, and the
  // loop reads until nothing more comes.
  if (size > 0) data.reserve(static_cast<size_t>(size));
  char chunk[16384];
  for (;;) {
    const size_t got = SDL_RWread(stream, chunk, 1, sizeof chunk);
    if (got == 0) break;
    data.insert(data.end(), chunk, chunk + got);
  }
  SDL_RWclose(stream);
  out = std::move(data);
  return true;
}

bool StreamExists(const std::string& file) {
  if (!MayOpen(file)) return false;
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) return false;
  SDL_RWclose(stream);
  return true;
}

std::string FindDefaultRoot() {
#ifdef __ANDROID__
  return "";  // the APK's assets
#else
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      if (fs::is_directory(dir / "content" / "scenes", ec)) return (dir / "content").string();
      // The root folder is its own parent, so without this break the walk would never end.
      if (dir == dir.root_path()) break;
    }
  }
#ifdef CONTRAIL_SOURCE_DIR
  return std::string(CONTRAIL_SOURCE_DIR) + "/content";
#else
  return "content";
#endif
#endif
}

std::string& Root() {
  static std::string root = FindDefaultRoot();
  return root;
}

}  // namespace

void Resources::SetContentRoot(std::string root) { Root() = std::move(root); }
const std::string& Resources::ContentRoot() { return Root(); }

std::optional<std::string> Resources::Resolve(std::string_view contentPath) {
  if (contentPath.empty() || contentPath.front() == '/' || contentPath.find('\\') != std::string_view::npos ||
      contentPath.find('\0') != std::string_view::npos)
    return std::nullopt;
  fs::path relative(contentPath);
  // Compares whole components before normalising: "a..b" passes, while "a/../b" is refused
  // although it would stay inside.
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  if (Root().empty()) return relative.lexically_normal().string();
  return (fs::path(Root()) / relative).lexically_normal().string();
}

bool Resources::ReadText(std::string_view contentPath, std::string& out) {
  auto path = Resolve(contentPath);
  if (!path) {
    Log::Error("resources: refused path '" + std::string(contentPath) + "' (it would leave the content folder)");
    return false;
  }
  // "My/lang" tries My/lang, My/lang.txt, then My/lang.json; the first that opens wins, even if
  // empty.
  for (const char* suffix : {"", ".txt", ".json"})
    if (ReadStream(*path + suffix, out)) return true;
  return false;
}

bool Resources::ReadBytes(std::string_view contentPath, std::vector<std::uint8_t>& out) {
  auto path = Resolve(contentPath);
  if (!path) {
    Log::Error("resources: refused path '" + std::string(contentPath) + "' (it would leave the content folder)");
    return false;
  }
  return ReadStream(*path, out);
}

bool Resources::Exists(std::string_view contentPath) {
  auto path = Resolve(contentPath);
  if (!path) return false;
  // Same candidates as ReadText, so true does not promise that ReadBytes, which adds no suffix,
  // finds the file.
  for (const char* suffix : {"", ".txt", ".json"})
    if (StreamExists(*path + suffix)) return true;
  return false;
}

}  // namespace platform
