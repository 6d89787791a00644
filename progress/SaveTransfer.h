#pragma once
// Carrying progress between machines: the whole save store written to a save export
// (SaveDocument) and such a file read back into the store.
#include <string>
#include <vector>

namespace platform {
class SaveStore;
}

namespace progress {

class SaveTransfer {
 public:
  // Writes every key of store that the game knows to file, replacing it only once the new file
  // is complete. Keys the game does not know, or values that could not be imported (a float
  // that is not finite, a value of another type than its key's), are left out and named in
  // leftOut. False with error when the file cannot be written.
  static bool Export(const platform::SaveStore& store, const std::string& file, std::vector<std::string>& leftOut,
                     std::string& error);
  // Reads and checks the whole file; only when all of it is sound is the store's file copied to
  // backup ("<store path>.before-import-<UTC yyyymmdd-hhmmss>", nothing for a memory store) and
  // the store made to hold exactly the file's keys. On any fault the store is unchanged and
  // error says what was wrong.
  static bool Import(platform::SaveStore& store, const std::string& file, std::string& backup, std::string& error);
};

}  // namespace progress
