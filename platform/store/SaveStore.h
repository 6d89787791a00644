#pragma once
// The persistent key-value store of ints, floats and strings that holds the player's progress
// and settings. Reads come from memory; writes go to memory at once and reach the file in one
// transaction per Commit, which the engine calls at the end of every frame, at scene change, at
// pause and at quit. A process killed at any moment loses at most the writes since the last
// Commit and never damages the file. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/store/StoreValue.h"

namespace platform {

class SqliteStoreFile;

class SaveStore {
 public:
  SaveStore();
  ~SaveStore();  // closes, which commits
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  // The process-wide store that game code uses.
  static SaveStore& Get();

  // Opens (creating folders and the file as needed) the SQLite file at path, replacing whatever
  // the store held. Returns false and logs why if the file cannot be used. A damaged or foreign
  // file is moved aside to "<path>.damaged-<UTC yyyymmdd-hhmmss>", reported with Log::Error
  // naming both paths, and a fresh store is started at path.
  bool OpenFile(const std::string& path);
  // A store that lives in memory only, for tests and for runs that must not touch the disk.
  void OpenMemory();
  // Commits, then closes. Values stay readable; later writes stay in memory only. False (with
  // an error saying so) when changes could not be written and are lost.
  bool Close();
  bool IsOpen() const { return open_; }

  // A missing key or a value of another type reads as the type's zero.
  int GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  bool HasKey(std::string_view key) const;

  // The value replaces any earlier one, whatever its type.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // The game services' own records (sign-in, achievements, scores): text by key, kept in a table
  // of their own in the same file and written by the same commits as the progress. Records and
  // progress keys never mix: GetInt and friends do not see records, nor these the keys. A
  // missing record reads as empty.
  std::string GetServiceRecord(std::string_view key) const;
  void SetServiceRecord(std::string_view key, std::string_view value);
  const std::map<std::string, std::string, std::less<>>& ServiceRecords() const { return records_; }

  // Writes every change since the last commit in one transaction; nothing to do when nothing
  // changed. A failed write is retried with the next Commit and reported whenever its reason
  // changes (and when writing works again).
  void Commit();

  // Every key with its value, in key order.
  std::vector<std::pair<std::string, StoreValue>> Entries() const;
  // Makes the store hold exactly entries (no other key), written in one transaction: on a
  // failed write nothing changes, in the file or in memory, and error says why.
  bool ReplaceAll(const std::vector<std::pair<std::string, StoreValue>>& entries, std::string& error);
  // Commits, then writes a consistent copy of the file to a new file at copy (false for a
  // memory store or when the copy cannot be written; error says why).
  bool CopyFileTo(const std::string& copy, std::string& error);
  // The file's path; empty for a memory store.
  const std::string& path() const { return path_; }

  // Changes that have not reached the file yet (0 for a memory store).
  size_t unsavedChanges() const { return file_ ? dirty_.size() + dirtyRecords_.size() : 0; }
  // The int as the file holds it (for a memory store: as the store holds it).
  int StoredInt(std::string_view key) const;

  // A key of a family: ("BoughtCraft", 7) -> "BoughtCraft7".
  static std::string Key(std::string_view stem, int number);
  // $XDG_DATA_HOME/contrail/save.db, else ~/.local/share/contrail/save.db.
  static std::string DefaultPath();

 private:
  struct Slot {
    StoreValue value;
    bool dirty = false;
    StoreValue stored;  // what the file holds
    bool inFile = false;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  using Map = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;

  // The slot of key, created if missing, marked as changed.
  Slot& Touch(std::string_view key);
  void Reset();

  Map values_;
  // Changed entries in the order of their first change; map nodes never move.
  std::vector<Map::value_type*> dirty_;
  std::map<std::string, std::string, std::less<>> records_;
  std::vector<std::string> dirtyRecords_;  // keys, each once
  std::unique_ptr<SqliteStoreFile> file_;
  std::string path_;
  bool open_ = false;
  std::string failure_;  // the reason last reported for a failed commit; empty while writing works
};

}  // namespace platform
