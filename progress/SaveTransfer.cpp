/*
 * Carries the whole save store to a file and back. Export keeps the entries that
 * SaveDocument::Read would accept, has SaveDocument::Write format them and puts the finished file
 * in place by a rename. Import goes in a fixed order: read the file, check the document, copy the
 * store's file, replace the content. Each step can stop it, so the store is changed last.
 */
#include "progress/SaveTransfer.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/store/DamagedFile.h"
#include "platform/store/SaveStore.h"
#include "progress/SaveDocument.h"
#include "progress/StoreVocabulary.h"

namespace progress {
namespace {

namespace fs = std::filesystem;

std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return stamp;
}

// The bytes of a regular file of at most limit bytes.
bool ReadFile(const std::string& path, size_t limit, std::string& bytes, std::string& error) {
  std::error_code failure;
  const fs::file_status status = fs::status(path, failure);
  // Tested first because a missing file can set failure as well, and would then be reported as
  // "not a file".
  if (status.type() == fs::file_type::not_found) {
    error = "there is no file " + path;
    return false;
  }
  // fs::status follows links, so a link to a regular file passes, while pipes and devices are
  // refused.
  if (failure || status.type() != fs::file_type::regular) {
    error = path + (status.type() == fs::file_type::directory ? " is a folder, not a file" : " is not a file");
    return false;
  }
  const auto size = fs::file_size(path, failure);
  // Spares loading a huge file. If the size cannot be told, reading goes on and SaveDocument::Read
  // applies the limit to the bytes.
  if (!failure && size > limit) {
    error = path + " is larger than a save export can be";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path + " (no permission?)";
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "cannot read " + path;
    return false;
  }
  return true;
}

}  // namespace

bool SaveTransfer::Export(const platform::SaveStore& store, const std::string& file, std::vector<std::string>& leftOut,
                          std::string& error) {
  leftOut.clear();
  std::vector<SaveDocument::Entry> entries;
  for (auto& [key, value] : store.Entries()) {
    const std::optional<platform::StoreKind> kind = StoreVocabulary::KindOf(key);
    const float* number = std::get_if<float>(&value);
    // One entry that ReadEntry refuses would make the whole document unreadable, so such entries
    // are dropped here and named.
    if (!kind || *kind != platform::KindOf(value) || (number && !std::isfinite(*number))) {
      leftOut.push_back(key);
      continue;
    }
    entries.emplace_back(key, std::move(value));
  }
  std::error_code failure;
  if (fs::is_directory(file, failure)) {
    error = "cannot write " + file + ": it is a folder";
    return false;
  }
  // Written beside the file and renamed over it, so that a failed export never leaves half a
  // document in place of a good one.
  const std::string partial = file + ".partial-" + std::to_string(::getpid());
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot create " + partial + "; check that the folder exists and can be written";
      return false;
    }
    out << SaveDocument::Write(std::move(entries), UtcNow());
    // Brings out write errors while the old file is still in place. The enclosing block then
    // closes the stream before the rename.
    out.flush();
    if (!out) {
      out.close();
      fs::remove(partial, failure);
      error = "cannot write " + file + " (is the disk full?)";
      return false;
    }
  }
  fs::rename(partial, file, failure);
  if (failure) {
    // The message is taken before the clean-up, which overwrites failure.
    error = "cannot write " + file + ": " + failure.message();
    fs::remove(partial, failure);
    return false;
  }
  return true;
}

bool SaveTransfer::Import(platform::SaveStore& store, const std::string& file, std::string& backup, std::string& error) {
  backup.clear();
  std::string text;
  std::vector<SaveDocument::Entry> entries;
  if (!ReadFile(file, SaveDocument::kMaxBytes, text, error)) return false;
  if (!SaveDocument::Read(text, entries, error)) {
    // Read's messages start with "it", so the file name in front makes them complete.
    error = file + ": " + error;
    return false;
  }
  // A store without a path has no file to copy, and backup stays empty.
  if (!store.path().empty()) {
    const std::string copy = platform::DamagedFile::FreeName(store.path(), "before-import", std::time(nullptr));
    // Without this copy the old progress could not be brought back, so a failure here ends the
    // import.
    if (!store.CopyFileTo(copy, error)) {
      error = "cannot keep a copy of the save store before the import: " + error;
      return false;
    }
    backup = copy;
  }
  if (!store.ReplaceAll(entries, error)) return false;
  return true;
}

}  // namespace progress
