/*
 * Locates the content folder and reads text files in it by relative path. The default root is
 * searched for once, on first use, and SetContentRoot replaces it for later calls. ReadText and
 * Exists both go through Resolve before they look at the disk, then try the same suffixes in the
 * same order.
 */
#include "platform/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

std::string FindDefaultRoot() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      if (fs::is_directory(dir / "content" / "scenes", ec)) return (dir / "content").string();
      // The parent of the root path is itself, so without this break the loop would not end.
      if (dir == dir.root_path()) break;
    }
  }
#ifdef CONTRAIL_SOURCE_DIR
  return std::string(CONTRAIL_SOURCE_DIR) + "/content";
#else
  return "content";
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
  // Joining an absolute path to the root would discard the root.
  if (contentPath.empty() || contentPath.front() == '/' || contentPath.find('\\') != std::string_view::npos ||
      contentPath.find('\0') != std::string_view::npos)
    return std::nullopt;
  fs::path relative(contentPath);
  // Compares whole path parts, so "a..b" passes while "a/../b" is refused.
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  return (fs::path(Root()) / relative).lexically_normal().string();
}

bool Resources::ReadText(std::string_view contentPath, std::string& out) {
  auto path = Resolve(contentPath);
  if (!path) {
    Log::Error("resources: refused path '" + std::string(contentPath) + "' (it would leave the content folder)");
    return false;
  }
  // The exact name wins over the suffixed ones. A candidate that cannot be opened is skipped, and
  // out stays unchanged when none can be read.
  for (const char* suffix : {"", ".txt", ".json"}) {
    std::string candidate = *path + suffix;
    std::error_code ec;
    if (!fs::is_regular_file(candidate, ec)) continue;
    std::ifstream in(candidate, std::ios::binary);
    if (!in) continue;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
  }
  return false;
}

bool Resources::Exists(std::string_view contentPath) {
  auto path = Resolve(contentPath);
  if (!path) return false;
  std::error_code ec;
  for (const char* suffix : {"", ".txt", ".json"})
    if (fs::is_regular_file(*path + suffix, ec)) return true;
  return false;
}

}  // namespace platform
