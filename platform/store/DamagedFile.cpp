#include "platform/store/DamagedFile.h"

#include <filesystem>
#include <system_error>

namespace platform {
namespace {

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

}  // namespace

std::string DamagedFile::FreeName(const std::string& path, std::time_t when) { return FreeName(path, "damaged", when); }

std::string DamagedFile::FreeName(const std::string& path, const std::string& tag, std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string base = path + "." + tag + "-" + stamp;
  std::string name = base;
  // A name is taken when the file or any of its side files exists.
  for (int n = 2; Exists(name) || Exists(name + "-wal") || Exists(name + "-shm") || Exists(name + "-journal"); ++n) {
    name = base + "-" + std::to_string(n);
  }
  return name;
}

std::string DamagedFile::SetAside(const std::string& path, std::string& error) {
  const std::string aside = FreeName(path, std::time(nullptr));
  std::error_code failure;
  std::filesystem::rename(path, aside, failure);
  if (failure) {
    error = "cannot rename it to " + aside + ": " + failure.message();
    return {};
  }
  // The log and journal belong to the damaged file; left behind they would be replayed into the
  // fresh store that takes its place.
  for (const char* side : {"-wal", "-journal", "-shm"}) {
    if (!Exists(path + side)) continue;
    std::filesystem::rename(path + side, aside + side, failure);
    if (failure) {
      error = "moved it to " + aside + " but cannot move " + path + side + ": " + failure.message();
      return {};
    }
  }
  return aside;
}

}  // namespace platform
