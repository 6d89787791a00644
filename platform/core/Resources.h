#pragma once
// Files of the game's content folder, by path relative to it ("My/lang" -> content/My/lang.txt
// when the path has no extension of its own). A path that would leave the folder is refused.
//
// Files are read through SDL's file streams, so the same code reads the desktop's content folder
// and, on the phone, the APK's assets (the content root is then empty: paths relative to the
// assets).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Resources {
 public:
  // The content folder: set from the command line, else found next to the executable or in the
  // source tree.
  static void SetContentRoot(std::string root);
  static const std::string& ContentRoot();

  // The file path for a content path, or nothing when the path is absolute, climbs out with
  // "..", or is otherwise unsafe.
  static std::optional<std::string> Resolve(std::string_view contentPath);
  // Reads a text resource. Tries the path as given, then with ".txt" and ".json".
  static bool ReadText(std::string_view contentPath, std::string& out);
  // Reads a file (sprites, textures, sounds) by its exact content path.
  static bool ReadBytes(std::string_view contentPath, std::vector<std::uint8_t>& out);
  static bool Exists(std::string_view contentPath);
};

}  // namespace platform
