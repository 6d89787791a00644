#include "platform/store/SqliteStoreFile.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Durability. The file runs in WAL mode with synchronous=NORMAL. A commit is complete once its
// frames, commit frame last, have been handed to the kernel with write(); the kernel keeps those
// pages when the process is killed, and the next open replays every complete transaction from
// the log and drops a torn tail by its checksums. So a process killed at any moment loses only
// the commit that had not returned yet, and the file stays consistent. What NORMAL gives up is
// the fsync per commit, which only matters when the machine itself goes down (power loss, kernel
// crash): then the last commits may be lost, still without damage. An fsync per frame would
// stall the frame for milliseconds on phone flash.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kCreateServices =
    "CREATE TABLE services(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";
constexpr int kApplicationId = 0x436F6E74;  // "Cont", marks the file as this game's
constexpr int kOpenBusyMs = 2000;
// Commits run inside a frame; if another process holds the file, fail fast and retry next frame.
constexpr int kCommitBusyMs = 20;

std::string Text(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (!text) return {};
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Runs one statement and calls onRow for every result row; returns SQLITE_OK when it ran to the end.
template <class OnRow>
int Query(sqlite3* db, const char* sql, OnRow&& onRow) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) onRow(statement);
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Exec(sqlite3* db, const char* sql) {
  return Query(db, sql, [](sqlite3_stmt*) {});
}

// Only a file that is not a database, whose pages are broken or whose header names a format
// this SQLite cannot read ("unsupported file format") is damaged; anything else (busy, I/O,
// permissions) may pass, and such a file must not be moved.
SqliteStoreFile::OpenResult Classify(int rc, sqlite3* db) {
  const int primary = rc & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return SqliteStoreFile::OpenResult::Damaged;
  if (primary == SQLITE_ERROR && db && std::string_view(sqlite3_errmsg(db)) == "unsupported file format")
    return SqliteStoreFile::OpenResult::Damaged;
  return SqliteStoreFile::OpenResult::Unusable;
}

// What stands at path when it is not a file the store can use, in words that say what to do;
// empty when path is free or a regular file (or a link to one).
std::string WhatBlocks(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status link = fs::symlink_status(path, error);
  if (error || link.type() == fs::file_type::not_found) return {};
  if (link.type() == fs::file_type::symlink) {
    const fs::file_status target = fs::status(path, error);
    if (target.type() == fs::file_type::not_found)
      return "it is a link to " + fs::read_symlink(path, error).string() +
             ", which does not exist; remove the link or give another save file with --store";
  }
  switch (fs::status(path, error).type()) {
    case fs::file_type::directory: return "it is a folder; move the folder away or give another save file with --store";
    case fs::file_type::fifo: return "it is a named pipe, not a file; remove it or give another save file with --store";
    case fs::file_type::character:
    case fs::file_type::block: return "it is a device, not a file; give a save file with --store";
    case fs::file_type::socket: return "it is a socket, not a file; remove it or give another save file with --store";
    default: return {};
  }
}

// Which permission keeps the store from its file, in words that say what to do; empty when the
// permissions allow everything the store needs (reading and writing the file, creating its log
// and journal beside it).
std::string WhatForbids(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  fs::path walked;
  for (const fs::path& part : fs::absolute(folder, error)) {
    walked /= part;
    if (::access(walked.c_str(), X_OK) != 0 && errno == EACCES)
      return "the folder " + walked.string() +
             " cannot be entered: its permissions do not allow it; check them or give another save file with --store";
  }
  if (::access(path.c_str(), F_OK) == 0) {
    if (::access(path.c_str(), R_OK) != 0)
      return "the file cannot be read: its permissions do not allow it; check the permissions of " + path;
    if (::access(path.c_str(), W_OK) != 0)
      return "the file cannot be written: its permissions do not allow it; check the permissions of " + path;
  }
  if (::access(folder.c_str(), W_OK) != 0 && errno == EACCES)
    return "the folder " + folder.string() +
           " cannot be written, and the store needs to create files there; check its permissions or give another "
           "save file with --store";
  return {};
}

// What an I/O error of SQLite means for the player.
std::string Explain(int rc, sqlite3* db, const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  switch (rc & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      if (std::string forbidden = WhatForbids(path); !forbidden.empty()) return forbidden;
      break;
    default: break;
  }
  switch (rc & 0xff) {
    case SQLITE_FULL: return "the disk is full; free some space so that progress can be saved";
    case SQLITE_READONLY:
      return "the file cannot be written; check the permissions of " + path + " and of the folder " + folder;
    case SQLITE_CANTOPEN:
      return "the file cannot be opened or created; check that the folder " + folder + " exists and can be written";
    case SQLITE_IOERR:
      return std::string("the disk reported an error (") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) +
             "); check that " + path + " is on a working, writable disk with free space";
    case SQLITE_PERM:
    case SQLITE_AUTH: return "access to " + path + " is denied; check its permissions";
    default: return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  }
}

const char* TypeName(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a real";
    case SQLITE_TEXT: return "text";
    case SQLITE_BLOB: return "a blob";
    default: return "null";
  }
}

}  // namespace

SqliteStoreFile::~SqliteStoreFile() { Close(); }

SqliteStoreFile::OpenResult SqliteStoreFile::Open(const std::string& path, std::vector<Row>& rows,
                                                  std::string& reason) {
  Close();
  rows.clear();
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
      reason = "cannot create the folder " + folder.string() + ": " + error.message();
      return OpenResult::Unusable;
    }
  }
  if (std::string blocked = WhatBlocks(path); !blocked.empty()) {
    reason = blocked;
    return OpenResult::Unusable;
  }
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
  const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    reason = Explain(rc, db_, path);
    Close();
    return OpenResult::Unusable;
  }
  path_ = path;
  // The file may have been edited by hand: run nothing it carries (triggers, views, functions
  // in its schema, extensions) and refuse writes to the schema itself.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  // Until the file is known to be ours, closing must not fold a log into it: a file that is set
  // aside keeps its bytes.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db_, kOpenBusyMs);
  if (sqlite3_db_readonly(db_, "main") == 1) {
    // A file that cannot be written is no use to the game: set aside like a damaged one when its
    // folder can take a fresh file, otherwise nothing can be saved there at all.
    const std::string where = folder.empty() ? std::string(".") : folder.string();
    Close();
    if (::access(where.c_str(), W_OK) == 0) {
      reason = "the file cannot be written (it is read-only)";
      return OpenResult::Damaged;
    }
    reason = "neither the file nor its folder " + where + " can be written; check their permissions";
    return OpenResult::Unusable;
  }

  bool fresh = false;
  bool hasServices = false;
  OpenResult result = Check(fresh, hasServices, reason);
  if (result == OpenResult::Ok && sqlite3_db_readonly(db_, "main") == 1) {
    // Known only once the header is read: a file whose header asks for a newer write format
    // opens read-only, and nothing would ever be saved to it.
    reason = "its header allows reading only (an unknown write format)";
    result = OpenResult::Damaged;
  }
  if (result == OpenResult::Ok) result = Configure(fresh, hasServices, reason);
  if (result == OpenResult::Ok) result = Load(rows, reason);
  if (result == OpenResult::Ok) result = LoadRecords(reason);
  if (result != OpenResult::Ok) {
    Close();
    rows.clear();
    records_.clear();
    return result;
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  sqlite3_busy_timeout(db_, kCommitBusyMs);
  return OpenResult::Ok;
}

SqliteStoreFile::OpenResult SqliteStoreFile::Check(bool& fresh, bool& hasServices, std::string& reason) {
  int applicationId = 0;
  int rc = Query(db_, "PRAGMA application_id",
                 [&](sqlite3_stmt* row) { applicationId = sqlite3_column_int(row, 0); });
  if (rc != SQLITE_OK) {
    reason = Explain(rc, db_, path_);
    return Classify(rc, db_);
  }
  bool ours = false;
  std::string others;
  rc = Query(db_, "SELECT type, name, sql FROM sqlite_schema", [&](sqlite3_stmt* row) {
    const std::string type = Text(row, 0);
    const std::string name = Text(row, 1);
    if (type == "table" && name == "prefs" && Text(row, 2) == kCreateTable) {
      ours = true;
      return;
    }
    if (type == "table" && name == "services" && Text(row, 2) == kCreateServices) {
      hasServices = true;
      return;
    }
    others += (others.empty() ? "" : ", ") + type + " \"" + name + "\"";
  });
  if (rc != SQLITE_OK) {
    reason = Explain(rc, db_, path_);
    return Classify(rc, db_);
  }
  if (!others.empty()) {
    reason = "it is not a save store of this game (it holds " + others + ")";
    return OpenResult::Damaged;
  }
  if (applicationId != 0 && applicationId != kApplicationId) {
    reason = "it belongs to another program (application id " + std::to_string(applicationId) + ")";
    return OpenResult::Damaged;
  }
  if (ours && applicationId != kApplicationId) {
    reason = "it is not a save store of this game (no application id)";
    return OpenResult::Damaged;
  }
  fresh = !ours;

  std::string verdict;
  int lines = 0;
  rc = Query(db_, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
    if (lines++ == 0) verdict = Text(row, 0);
  });
  if (rc != SQLITE_OK) {
    reason = Explain(rc, db_, path_);
    return Classify(rc, db_);
  }
  if (lines != 1 || verdict != "ok") {
    reason = "it failed the integrity check (" + verdict + ")";
    return OpenResult::Damaged;
  }
  return OpenResult::Ok;
}

SqliteStoreFile::OpenResult SqliteStoreFile::Configure(bool fresh, bool hasServices, std::string& reason) {
  std::string mode;
  int rc = Query(db_, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) { mode = Text(row, 0); });
  if (rc == SQLITE_OK && mode != "wal") {
    // Some file systems cannot share the log's index; the rollback journal is as safe against a
    // killed process, only slower.
    Log::Warning("save store: " + path_ + " cannot use a write-ahead log (journal mode " + mode +
                 "); saving is slower");
  }
  if (rc == SQLITE_OK) rc = Exec(db_, "PRAGMA synchronous=NORMAL");
  if (rc == SQLITE_OK) rc = Exec(db_, "PRAGMA journal_size_limit=1048576");
  if (rc == SQLITE_OK) rc = Exec(db_, "PRAGMA cell_size_check=ON");
  if (rc == SQLITE_OK && (fresh || !hasServices)) {
    // Files from before the game services had records get their table the first time.
    rc = Exec(db_, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK && fresh) rc = Exec(db_, kCreateTable);
    if (rc == SQLITE_OK && !hasServices) rc = Exec(db_, kCreateServices);
    if (rc == SQLITE_OK && fresh) rc = Exec(db_, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str());
    if (rc == SQLITE_OK) rc = Exec(db_, "COMMIT");
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db_)) {
      reason = Explain(rc, db_, path_);
      Exec(db_, "ROLLBACK");
      return Classify(rc, db_);
    }
  }
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db_, "BEGIN IMMEDIATE", -1, SQLITE_PREPARE_PERSISTENT, &begin_, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                            SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO services(key, value) VALUES(?1, ?2)", -1,
                            SQLITE_PREPARE_PERSISTENT, &upsertRecord_, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db_, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit_, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db_, "ROLLBACK", -1, SQLITE_PREPARE_PERSISTENT, &rollback_, nullptr);
  if (rc != SQLITE_OK) {
    reason = Explain(rc, db_, path_);
    return Classify(rc, db_);
  }
  return OpenResult::Ok;
}

SqliteStoreFile::OpenResult SqliteStoreFile::Load(std::vector<Row>& rows, std::string& reason) {
  const int rc = Query(db_, "SELECT key, kind, value FROM prefs", [&](sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
      Log::Warning("save store: skipped a row of " + path_ + " whose key is not text");
      return;
    }
    std::string key = Text(row, 0);
    auto skip = [&](const std::string& why) {
      Log::Warning("save store: skipped \"" + key + "\" in " + path_ + ": " + why);
    };
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
      skip("its kind is not a number");
      return;
    }
    const sqlite3_int64 kind = sqlite3_column_int64(row, 1);
    const int type = sqlite3_column_type(row, 2);
    const int expected = kind == static_cast<int>(StoreKind::Int)     ? SQLITE_INTEGER
                         : kind == static_cast<int>(StoreKind::Float) ? SQLITE_FLOAT
                         : kind == static_cast<int>(StoreKind::String) ? SQLITE_TEXT
                                                                       : 0;
    if (expected == 0) {
      skip("its kind " + std::to_string(kind) + " is unknown");
      return;
    }
    if (type != expected) {
      skip(std::string("its value is ") + TypeName(type) + ", not " + TypeName(expected));
      return;
    }
    if (type == SQLITE_INTEGER) {
      const sqlite3_int64 value = sqlite3_column_int64(row, 2);
      if (value < INT_MIN || value > INT_MAX) {
        skip("its value " + std::to_string(value) + " does not fit an int");
        return;
      }
      rows.emplace_back(std::move(key), static_cast<int>(value));
    } else if (type == SQLITE_FLOAT) {
      rows.emplace_back(std::move(key), static_cast<float>(sqlite3_column_double(row, 2)));
    } else {
      rows.emplace_back(std::move(key), Text(row, 2));
    }
  });
  if (rc != SQLITE_OK) {
    reason = Explain(rc, db_, path_);
    return Classify(rc, db_);
  }
  return OpenResult::Ok;
}

bool SqliteStoreFile::Clear(std::string& reason) {
  const int rc = Exec(db_, "DELETE FROM prefs");
  if (rc == SQLITE_OK) return true;
  reason = Explain(rc, db_, path_);
  return false;
}

bool SqliteStoreFile::CopyTo(const std::string& copy, std::string& reason) {
  if (!db_) {
    reason = "the store is not open";
    return false;
  }
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &statement, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_bind_text(statement, 1, copy.c_str(), -1, SQLITE_TRANSIENT);
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  sqlite3_finalize(statement);
  if (rc == SQLITE_DONE) return true;
  reason = "cannot write " + copy + ": " + Explain(rc, db_, copy);
  return false;
}

SqliteStoreFile::OpenResult SqliteStoreFile::LoadRecords(std::string& reason) {
  records_.clear();
  const int rc = Query(db_, "SELECT key, value FROM services", [&](sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT || sqlite3_column_type(row, 1) != SQLITE_TEXT) {
      Log::Warning("save store: skipped a game services record of " + path_ + " that is not text");
      return;
    }
    records_.emplace_back(Text(row, 0), Text(row, 1));
  });
  if (rc != SQLITE_OK) {
    reason = Explain(rc, db_, path_);
    return Classify(rc, db_);
  }
  return OpenResult::Ok;
}

bool SqliteStoreFile::Step(sqlite3_stmt* statement, std::string& reason) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
  reason = Explain(rc, db_, path_);
  return false;
}

bool SqliteStoreFile::Begin(std::string& reason) {
  if (!db_) {
    reason = "the file is closed";
    return false;
  }
  return Step(begin_, reason);
}

bool SqliteStoreFile::Put(std::string_view key, const StoreValue& value, std::string& reason) {
  // Bound, never spliced into the SQL text; the text stays alive until the step below is done.
  sqlite3_bind_text(upsert_, 1, key.data() ? key.data() : "", static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(KindOf(value)));
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert_, 3, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    sqlite3_bind_double(upsert_, 3, *real);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  return Step(upsert_, reason);
}

bool SqliteStoreFile::PutRecord(std::string_view key, std::string_view value, std::string& reason) {
  sqlite3_bind_text(upsertRecord_, 1, key.data() ? key.data() : "", static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(upsertRecord_, 2, value.data() ? value.data() : "", static_cast<int>(value.size()), SQLITE_STATIC);
  return Step(upsertRecord_, reason);
}

bool SqliteStoreFile::End(std::string& reason) { return Step(commit_, reason); }

void SqliteStoreFile::Rollback() {
  if (db_ && !sqlite3_get_autocommit(db_)) {
    std::string ignored;
    Step(rollback_, ignored);
  }
}

void SqliteStoreFile::Close() {
  for (sqlite3_stmt** statement : {&begin_, &upsert_, &upsertRecord_, &commit_, &rollback_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

}  // namespace platform
