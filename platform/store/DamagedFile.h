#pragma once
// Keeps an unusable save file for the player or a developer to look at: it is renamed, together
// with SQLite's side files, to "<path>.damaged-<UTC yyyymmdd-hhmmss>", never overwritten and
// never deleted.
#include <ctime>
#include <string>

namespace platform {

class DamagedFile {
 public:
  // Returns the name the file now has, or "" with error set when it could not be moved (then
  // the main file is still at path).
  static std::string SetAside(const std::string& path, std::string& error);
  // The first free name for a file damaged at the given time; a suffix "-2", "-3", ... keeps two
  // damages within one second apart.
  static std::string FreeName(const std::string& path, std::time_t when);
  // The same with another word than "damaged", for other copies kept beside the store (such as
  // "<path>.before-import-<stamp>").
  static std::string FreeName(const std::string& path, const std::string& tag, std::time_t when);
};

}  // namespace platform
