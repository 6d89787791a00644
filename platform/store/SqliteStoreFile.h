#pragma once
// The save store's SQLite file: the table `prefs` (key, kind, value) of the progress and the
// table `services` (key, value text) of the game services' records, checked at open, written
// through prepared statements in one transaction per commit.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/StoreValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteStoreFile {
 public:
  enum class OpenResult {
    Ok,
    Unusable,  // the file cannot be opened or written (folder, permissions, locks); left alone
    Damaged,   // not a save store of ours or failed the check; the caller sets it aside
  };
  using Row = std::pair<std::string, StoreValue>;
  using Record = std::pair<std::string, std::string>;

  SqliteStoreFile() = default;
  ~SqliteStoreFile();
  SqliteStoreFile(const SqliteStoreFile&) = delete;
  SqliteStoreFile& operator=(const SqliteStoreFile&) = delete;

  // Opens or creates the file and loads its rows. Rows that cannot be read as a value of their
  // recorded kind are left in the file and reported with Log::Warning. On failure the file is
  // closed again and reason says why.
  OpenResult Open(const std::string& path, std::vector<Row>& rows, std::string& reason);
  bool IsOpen() const { return db_ != nullptr; }
  // The records of the `services` table read by the last Open (moved out).
  std::vector<Record> TakeRecords() { return std::move(records_); }

  // One transaction: Begin, Put for each change, End. After any false, call Rollback.
  bool Begin(std::string& reason);
  bool Put(std::string_view key, const StoreValue& value, std::string& reason);
  bool PutRecord(std::string_view key, std::string_view value, std::string& reason);
  bool End(std::string& reason);
  // Inside a transaction: removes every row.
  bool Clear(std::string& reason);
  // A consistent copy of the file as a new file at copy (which must not exist).
  bool CopyTo(const std::string& copy, std::string& reason);
  void Rollback();

  void Close();

 private:
  OpenResult Check(bool& fresh, bool& hasServices, std::string& reason);
  OpenResult Configure(bool fresh, bool hasServices, std::string& reason);
  OpenResult Load(std::vector<Row>& rows, std::string& reason);
  OpenResult LoadRecords(std::string& reason);
  bool Step(sqlite3_stmt* statement, std::string& reason);

  sqlite3* db_ = nullptr;
  std::string path_;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* upsertRecord_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  std::vector<Record> records_;
};

}  // namespace platform
