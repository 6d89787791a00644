/*
 * Serves reads from an in-memory hash map and sends only changed entries to the SQLite file.
 * OpenFile fills the map from the file, first setting a damaged one aside; the typed setters go
 * through Touch, which queues each changed entry once, and Commit writes the queue in one
 * transaction, emptying it only after success. Each slot also keeps the value last committed,
 * which StoredInt reads. Without a file the same calls work in memory alone.
 */
#include "platform/store/SaveStore.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/store/DamagedFile.h"
#include "platform/store/SqliteStoreFile.h"

namespace platform {

// Defined here because the header only forward-declares SqliteStoreFile, and unique_ptr needs the
// full type to delete it.
SaveStore::SaveStore() = default;

SaveStore::~SaveStore() { Close(); }

SaveStore& SaveStore::Get() {
  static SaveStore store;
  return store;
}

void SaveStore::Reset() {
  values_.clear();
  dirty_.clear();
  records_.clear();
  dirtyRecords_.clear();
  file_.reset();
  path_.clear();
  open_ = false;
  failure_.clear();
}

bool SaveStore::OpenFile(const std::string& path) {
  // Close must come before Reset: it commits what is still queued for the previous file, which
  // Reset would drop.
  Close();
  Reset();
  auto file = std::make_unique<SqliteStoreFile>();
  std::vector<SqliteStoreFile::Row> rows;
  std::string reason;
  SqliteStoreFile::OpenResult result = file->Open(path, rows, reason);
  if (result == SqliteStoreFile::OpenResult::Damaged) {
    std::string error;
    const std::string aside = DamagedFile::SetAside(path, error);
    if (aside.empty()) {
      Log::Error("save store: " + path + " cannot be used: " + reason + "; it could not be set aside: " + error +
                 "; progress will not be saved");
      return false;
    }
    Log::Error("save store: " + path + " cannot be used: " + reason + "; kept it as " + aside +
               " and started a fresh store at " + path);
    // One retry only: the path is free now, so this normally creates a new file. A second failure
    // of any kind ends at the check below, with the store empty and not open.
    result = file->Open(path, rows, reason);
  }
  if (result != SqliteStoreFile::OpenResult::Ok) {
    Log::Error("save store: cannot use " + path + ": " + reason + "; progress will not be saved");
    return false;
  }
  values_.reserve(rows.size());
  for (auto& [key, value] : rows) {
    // Copied before value is moved into the slot below.
    StoreValue stored = value;
    values_.emplace(std::move(key), Slot{std::move(value), false, std::move(stored), true});
  }
  for (auto& [key, value] : file->TakeRecords()) records_.insert_or_assign(std::move(key), std::move(value));
  file_ = std::move(file);
  path_ = path;
  open_ = true;
  return true;
}

void SaveStore::OpenMemory() {
  Close();
  Reset();
  open_ = true;
}

bool SaveStore::Close() {
  Commit();
  // Counted after the last commit attempt but before file_ is released, because unsavedChanges
  // reports 0 without a file.
  const size_t lost = unsavedChanges();
  if (lost > 0)
    Log::Error("save store: progress could not be saved to " + path_ + " (" + failure_ + "); " + std::to_string(lost) +
               (lost == 1 ? " change is" : " changes are") + " lost");
  if (file_) file_->Close();
  file_.reset();
  open_ = false;
  return lost == 0;
}

int SaveStore::StoredInt(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const Slot& slot = it->second;
  if (path_.empty()) return GetInt(key);  // a memory store holds what it has
  // With 5 in the file, SetInt(key, 8) makes GetInt return 8 while this returns 5 until a commit
  // succeeds. A key that was never committed has inFile false and reads as 0.
  const int* value = slot.inFile ? std::get_if<int>(&slot.stored) : nullptr;
  return value ? *value : 0;
}

int SaveStore::GetInt(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const int* value = std::get_if<int>(&it->second.value);
  return value ? *value : 0;
}

float SaveStore::GetFloat(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return 0.0f;
  const float* value = std::get_if<float>(&it->second.value);
  return value ? *value : 0.0f;
}

std::string SaveStore::GetString(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return {};
  const std::string* value = std::get_if<std::string>(&it->second.value);
  return value ? *value : std::string();
}

bool SaveStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

SaveStore::Slot& SaveStore::Touch(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) it = values_.emplace(std::string(key), Slot{}).first;
  if (!it->second.dirty) {
    it->second.dirty = true;
    // The dirty flag keeps an entry from being queued twice: setting a key to 1 and then 2 queues
    // it once, and Commit writes 2. The pointer survives rehashing, but not erasing the entry.
    dirty_.push_back(&*it);
  }
  return it->second;
}

void SaveStore::SetInt(std::string_view key, int value) { Touch(key).value = value; }

void SaveStore::SetFloat(std::string_view key, float value) { Touch(key).value = value; }

void SaveStore::SetString(std::string_view key, std::string_view value) {
  Slot& slot = Touch(key);
  if (std::string* text = std::get_if<std::string>(&slot.value)) {
    text->assign(value);  // reuses the buffer of a string rewritten every frame
  } else {
    slot.value.emplace<std::string>(value);
  }
}

std::string SaveStore::GetServiceRecord(std::string_view key) const {
  const auto it = records_.find(key);
  return it == records_.end() ? std::string() : it->second;
}

void SaveStore::SetServiceRecord(std::string_view key, std::string_view value) {
  auto it = records_.find(key);
  if (it == records_.end()) {
    records_.emplace(std::string(key), std::string(value));
  } else {
    it->second.assign(value);
  }
  if (std::find(dirtyRecords_.begin(), dirtyRecords_.end(), key) == dirtyRecords_.end()) dirtyRecords_.emplace_back(key);
}

void SaveStore::Commit() {
  if (dirty_.empty() && dirtyRecords_.empty()) return;
  if (file_) {
    std::string reason;
    bool written = file_->Begin(reason);
    // The first failing step clears written, which skips the rest and keeps that step's reason.
    // Values are read now, not when they were queued, so the latest one is written.
    for (size_t i = 0; written && i < dirty_.size(); ++i) written = file_->Put(dirty_[i]->first, dirty_[i]->second.value, reason);
    for (size_t i = 0; written && i < dirtyRecords_.size(); ++i)
      written = file_->PutRecord(dirtyRecords_[i], records_.find(dirtyRecords_[i])->second, reason);
    if (written) written = file_->End(reason);
    if (!written) {
      file_->Rollback();
      // Commit may fail every frame for the same reason; comparing with the last one logs it once.
      // The early return leaves both queues whole for the next attempt.
      if (reason != failure_) {
        Log::Error("save store: cannot write to " + path_ + ": " + reason + "; keeping " +
                   std::to_string(dirty_.size() + dirtyRecords_.size()) + " changes and retrying");
        failure_ = reason;
      }
      return;
    }
    if (!failure_.empty()) {
      Log::Info("save store: writing to " + path_ + " again");
      failure_.clear();
    }
  }
  for (Map::value_type* entry : dirty_) {
    entry->second.dirty = false;
    entry->second.stored = entry->second.value;
    entry->second.inFile = true;
  }
  dirty_.clear();
  dirtyRecords_.clear();
}

std::vector<std::pair<std::string, StoreValue>> SaveStore::Entries() const {
  std::vector<std::pair<std::string, StoreValue>> entries;
  entries.reserve(values_.size());
  for (const auto& [key, slot] : values_) entries.emplace_back(key, slot.value);
  // The hash map has no useful order. Keys compare as text, so "Craft10" comes before "Craft2".
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return entries;
}

bool SaveStore::ReplaceAll(const std::vector<std::pair<std::string, StoreValue>>& entries, std::string& error) {
  if (file_) {
    std::string reason;
    // The file goes first, so a failure returns with memory and queued changes untouched. Clear
    // empties only the prefs table; service records stay.
    bool written = file_->Begin(reason) && file_->Clear(reason);
    for (size_t i = 0; written && i < entries.size(); ++i) written = file_->Put(entries[i].first, entries[i].second, reason);
    if (written) written = file_->End(reason);
    if (!written) {
      file_->Rollback();
      error = "cannot write to " + path_ + ": " + reason;
      return false;
    }
  }
  // Whatever was waiting to be committed is replaced too.
  values_.clear();
  // These pointers dangle once values_ is cleared, so they must go before Touch or Commit runs
  // again.
  dirty_.clear();
  values_.reserve(entries.size());
  for (const auto& [key, value] : entries) {
    if (file_) {
      values_.insert_or_assign(key, Slot{value, false, value, true});
    } else {
      Touch(key).value = value;
    }
  }
  // With a file, this writes service records still waiting; in memory, it clears the marks Touch
  // just set.
  Commit();
  return true;
}

bool SaveStore::CopyFileTo(const std::string& copy, std::string& error) {
  if (!file_) {
    error = "the store is not kept in a file";
    return false;
  }
  Commit();
  std::string reason;
  if (!file_->CopyTo(copy, reason)) {
    error = reason;
    return false;
  }
  return true;
}

// The number is not padded or separated, so a stem ending in a digit can collide: ("Level1", 2)
// and ("Level", 12) both give "Level12".
std::string SaveStore::Key(std::string_view stem, int number) {
  std::string key(stem);
  key += std::to_string(number);
  return key;
}

std::string SaveStore::DefaultPath() {
  // Relative XDG paths are invalid and must be ignored.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return std::string(data) + "/contrail/save.db";
  std::string home;
  // An empty HOME counts as unset, and the user database is asked instead. If that gives nothing
  // either, the file name is relative to the working directory.
  if (const char* env = std::getenv("HOME"); env && env[0] != '\0') {
    home = env;
  } else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) {
    home = user->pw_dir;
  }
  if (home.empty()) return "contrail-save.db";
  return home + "/.local/share/contrail/save.db";
}

}  // namespace platform
