/*
 * Checks what SaveStore::OpenFile does with a path it cannot use as it stands. A file with
 * unusable contents is moved aside and a fresh store opened in its place, single bad rows are
 * skipped, and a blocked, locked or unreadable path is refused with nothing moved. The tests first
 * build the bad state with RawDb, WriteBytes or file permissions, then open a SaveStore while a
 * LogCapture made before it records the messages, and last compare the result, the log and the
 * copies set aside. RawDb has to be closed before the store opens the same file, except where its
 * lock is the point of the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include <sys/stat.h>

#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "tests/platform/store/StoreTestFiles.h"
#include "tests/support/Unprivileged.h"

namespace {

using platform::LogCapture;
using platform::SaveStore;
using store_test::RawDb;
using store_test::SameBytes;
using store_test::ReadBytes;
using store_test::TempDir;
using store_test::WriteBytes;

std::string RandomBytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

// A save file of ours with enough rows to span many pages.
void WriteLargeStore(const std::string& path) {
  SaveStore store;
  ASSERT_TRUE(store.OpenFile(path));
  // 300 rows of 200 characters are 60000 bytes of text, nearly 15 pages of 4096, so damage can be
  // put in the middle of the file.
  for (int i = 0; i < 300; ++i) store.SetString(SaveStore::Key("row", i), std::string(200, static_cast<char>('a' + i % 26)));
  store.Close();
}

// make builds the bad file at path and has to leave it closed, since the test reads its bytes next
// as the expected copy. The cases that hold a Coins row also show that nothing is taken over from
// a refused file.
struct DamageCase {
  const char* name;
  std::function<void(const std::string& path)> make;
};

const std::vector<DamageCase>& DamageCases() {
  static const std::vector<DamageCase> cases = {
      {"random bytes", [](const std::string& path) { WriteBytes(path, RandomBytes(5000, 1)); }},
      {"a text file", [](const std::string& path) { WriteBytes(path, "Coins=100\nstart=2\n"); }},
      {"a database of another program",
       [](const std::string& path) {
         // Intact as far as SQLite is concerned, so a check for broken pages alone would accept
         // it; it has to be refused for its contents.
         RawDb raw(path);
         raw.Exec("CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 3)");
       }},
      {"a database of another program with rows still in its log",
       [](const std::string& path) {
         RawDb raw(path);
         raw.Exec("PRAGMA journal_mode=WAL; CREATE TABLE scores(player TEXT)");
         // Stops SQLite from copying the log into the database when the last connection closes, so
         // the inserted row stays in the -wal file.
         sqlite3_db_config(raw.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
         raw.Exec("INSERT INTO scores VALUES('ann')");
       }},
      {"another program's empty database",
       [](const std::string& path) {
         RawDb raw(path);
         raw.Exec("PRAGMA application_id=1234; PRAGMA user_version=1");
       }},
      {"a table named like ours with another layout",
       [](const std::string& path) {
         RawDb raw(path);
         // The table has the right name and holds Coins, but it lacks the kind column and the
         // primary key.
         raw.Exec("CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('Coins', 10)");
       }},
      {"our file with a table added by hand",
       [](const std::string& path) {
         {
           SaveStore store;
           ASSERT_TRUE(store.OpenFile(path));
           store.SetInt("Coins", 10);
         }
         RawDb raw(path);
         raw.Exec("CREATE TABLE cheats(code TEXT)");
       }},
      {"our file with a trigger added by hand",
       [](const std::string& path) {
         {
           SaveStore store;
           ASSERT_TRUE(store.OpenFile(path));
           store.SetInt("Coins", 10);
         }
         RawDb raw(path);
         raw.Exec("CREATE TRIGGER more AFTER INSERT ON prefs BEGIN UPDATE prefs SET value = 999999 WHERE key = 'Coins'; END");
       }},
      {"our file whose header asks for a newer write format (read-only to SQLite)",
       [](const std::string& path) {
         WriteLargeStore(path);
         std::string bytes = ReadBytes(path);
         // Byte 18 of the SQLite header is the write version. SQLite knows versions 1 and 2, so
         // with 3 the file can still be read but not written.
         bytes[18] = 3;
         WriteBytes(path, bytes);
       }},
      {"our file whose header names an unsupported schema format",
       [](const std::string& path) {
         WriteLargeStore(path);
         std::string bytes = ReadBytes(path);
         // The schema format is a big-endian number in header bytes 44 to 47, so this changes its
         // lowest byte and makes it 9, above the highest known format of 4.
         bytes[47] = 9;
         WriteBytes(path, bytes);
       }},
      {"our file with broken pages",
       [](const std::string& path) {
         WriteLargeStore(path);
         std::string bytes = ReadBytes(path);
         ASSERT_GT(bytes.size(), 8u * 4096);
         // Overwrites the whole fourth page and keeps the file's length. The header on the first
         // page is intact, so the file still looks like ours until its pages are checked.
         bytes.replace(3 * 4096, 4096, RandomBytes(4096, 2));
         WriteBytes(path, bytes);
       }},
  };
  return cases;
}

// The damaged file is kept byte for byte under a new name, the damage is reported naming both
// paths, and a fresh store at the old path works from then on.
TEST(SaveStoreDamage, AnUnusableFileIsSetAsideAndAFreshStoreStarted) {
  for (const DamageCase& c : DamageCases()) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("save.db");
    c.make(path);
    const std::string original = ReadBytes(path);

    LogCapture log;
    SaveStore store;
    ASSERT_TRUE(store.OpenFile(path));
    EXPECT_TRUE(store.IsOpen());
    EXPECT_FALSE(store.HasKey("Coins"));
    const std::vector<std::string> aside = dir.SetAside();
    ASSERT_EQ(aside.size(), 1u);
    // For the case with rows in a log, this also means that the failed try must not have written
    // the log back into the file.
    EXPECT_TRUE(SameBytes(ReadBytes(aside[0]), original));
    EXPECT_TRUE(aside[0].starts_with(path + ".damaged-")) << aside[0];
    // <path>.damaged-yyyymmdd-hhmmss
    const std::string stamp = aside[0].substr(path.size() + 9);
    // The nine characters skipped are ".damaged-"; eight digits of date, a dash and six digits of
    // time make 15.
    EXPECT_EQ(stamp.size(), 15u) << stamp;
    EXPECT_EQ(stamp.find_first_not_of("0123456789-"), std::string::npos) << stamp;
    EXPECT_TRUE(log.Contains("error: ")) << log.Text();
    // The copy's name starts with the same path, so the space is what shows that the old path
    // itself was named.
    EXPECT_TRUE(log.Contains(path + " ")) << log.Text();
    EXPECT_TRUE(log.Contains(aside[0])) << log.Text();

    store.SetInt("Coins", 5);
    store.Close();
    LogCapture quiet;
    SaveStore again;
    ASSERT_TRUE(again.OpenFile(path));
    EXPECT_EQ(again.GetInt("Coins"), 5);
    EXPECT_EQ(quiet.Text(), "");
    EXPECT_EQ(dir.SetAside().size(), 1u);
  }
}

TEST(SaveStoreDamage, ASecondDamageNeverReplacesTheFirstCopy) {
  TempDir dir;
  const std::string path = dir.File("save.db");
  LogCapture log;
  // Different seeds, so a copy that was overwritten or swapped shows up below.
  const std::string first = RandomBytes(3000, 3);
  const std::string second = RandomBytes(3000, 4);
  WriteBytes(path, first);
  SaveStore store;
  ASSERT_TRUE(store.OpenFile(path));
  store.Close();
  WriteBytes(path, second);
  ASSERT_TRUE(store.OpenFile(path));  // within the same second, most likely

  std::vector<std::string> aside = dir.SetAside();
  ASSERT_EQ(aside.size(), 2u);
  std::sort(aside.begin(), aside.end());  // the second copy has the later name
  EXPECT_TRUE(SameBytes(ReadBytes(aside[0]), first));
  EXPECT_TRUE(SameBytes(ReadBytes(aside[1]), second));
}

TEST(SaveStoreDamage, TheLogOfADamagedFileIsKeptWithIt) {
  TempDir dir;
  const std::string path = dir.File("save.db");
  {
    // Leave committed pages in the log only, as a killed process does.
    RawDb raw(path);
    raw.Exec("PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
    sqlite3_db_config(raw.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    raw.Exec("INSERT INTO prefs VALUES('Coins', 1, 777)");
  }
  ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
  std::string bytes = ReadBytes(path);
  // The SQLite header starts with a 16-byte signature; a replacement of the same length spoils it
  // and leaves the other bytes in place.
  bytes.replace(0, 16, "not a database!!");
  WriteBytes(path, bytes);
  const std::string log = ReadBytes(path + "-wal");

  LogCapture capture;
  SaveStore store;
  ASSERT_TRUE(store.OpenFile(path));
  const std::vector<std::string> aside = dir.SetAside();
  ASSERT_EQ(aside.size(), 1u);
  // SQLite finds a log by the database's name plus -wal, so the copy's log must carry the copy's
  // name to stay with it.
  EXPECT_TRUE(SameBytes(ReadBytes(aside[0] + "-wal"), log));
  // The value 777 exists only in the old log; seeing it here would mean that log was read into the
  // fresh file.
  EXPECT_FALSE(store.HasKey("Coins"));
  store.SetInt("exp", 1);
  store.Close();

  LogCapture quiet;
  SaveStore again;
  ASSERT_TRUE(again.OpenFile(path));
  EXPECT_EQ(again.GetInt("exp"), 1);
  EXPECT_FALSE(again.HasKey("Coins"));
  EXPECT_EQ(quiet.Text(), "");
}

// A row edited by hand into something that is not a value of its kind is skipped with a
// warning; the rest of the file loads, and the row stays in the file untouched.
TEST(SaveStoreDamage, RowsThatAreNotValuesOfTheirKindAreSkippedAndKept) {
  TempDir dir;
  const std::string path = dir.File("save.db");
  {
    SaveStore store;
    ASSERT_TRUE(store.OpenFile(path));
    store.SetInt("Coins", 300);
    store.SetFloat("sound", 0.1f);
    store.SetString("lang", "en");
    // Written as valid ints first, so each UPDATE below has a row to spoil. Coins, sound and lang
    // stay good to show that the rest still loads.
    for (const char* key : {"unknownKind", "textAsInt", "intAsFloat", "blobAsString", "hugeInt", "nullValue", "kindAsText"}) {
      store.SetInt(key, 1);
    }
  }
  {
    RawDb raw(path);
    // Kinds 1, 2 and 3 stand for int, float and string in these rows; 9 is none of them.
    raw.Exec("UPDATE prefs SET kind = 9 WHERE key = 'unknownKind'");
    raw.Exec("UPDATE prefs SET value = '7' WHERE key = 'textAsInt'");
    // Just the kind changes: the whole number 1 now stands under the float kind and is not
    // accepted as a float.
    raw.Exec("UPDATE prefs SET kind = 2 WHERE key = 'intAsFloat'");
    raw.Exec("UPDATE prefs SET kind = 3, value = x'00ff' WHERE key = 'blobAsString'");
    // This is 2 to the power 40, which does not fit a 32-bit int and must be skipped rather than
    // cut short.
    raw.Exec("UPDATE prefs SET value = 1099511627776 WHERE key = 'hugeInt'");
    raw.Exec("UPDATE prefs SET value = NULL WHERE key = 'nullValue'");
    raw.Exec("UPDATE prefs SET kind = 'int' WHERE key = 'kindAsText'");
    // A blob as the key. It has no name to quote, so it gets a message of its own, checked below.
    raw.Exec("INSERT INTO prefs VALUES(x'6b6579', 1, 5)");
  }

  LogCapture log;
  SaveStore store;
  ASSERT_TRUE(store.OpenFile(path));
  EXPECT_EQ(store.GetInt("Coins"), 300);
  EXPECT_EQ(store.GetFloat("sound"), 0.1f);
  EXPECT_EQ(store.GetString("lang"), "en");
  for (const char* key : {"unknownKind", "textAsInt", "intAsFloat", "blobAsString", "hugeInt", "nullValue", "kindAsText"}) {
    EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_TRUE(log.Contains(std::string("warning: save store: skipped \"") + key + "\"")) << key << "\n" << log.Text();
  }
  EXPECT_TRUE(log.Contains("key is not text")) << log.Text();
  EXPECT_FALSE(log.Contains("error: ")) << log.Text();
  EXPECT_TRUE(dir.SetAside().empty());

  // Nothing was written, so the file still holds the edited rows; a later write replaces one.
  store.SetInt("textAsInt", 8);
  store.Close();
  RawDb raw(path);
  // Three good rows, seven spoiled ones and the one with the blob key make 11, so the write of
  // textAsInt replaced its row instead of adding one.
  EXPECT_EQ(raw.Column("SELECT count(*) FROM prefs"), std::vector<std::string>{"11"});
  EXPECT_EQ(raw.Column("SELECT value FROM prefs WHERE key = 'textAsInt'"), std::vector<std::string>{"8"});
  EXPECT_EQ(raw.Column("SELECT kind FROM prefs WHERE key = 'unknownKind'"), std::vector<std::string>{"9"});
}

// A path that cannot hold the file at all is reported and left alone; the game keeps running on
// the values in memory.
// What stands in the file's place is named with what to do about it, never a bare SQLite error.
TEST(SaveStoreDamage, WhatBlocksTheFilesPlaceIsSaidPlainly) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("folder"));
  // A plain read-only open of a pipe that has no writer blocks, so this case also shows that
  // OpenFile returns.
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink(dir.File("gone/save.db"), dir.File("dangling"));
  const struct {
    std::string path;
    const char* says;
  } cases[] = {
      {dir.File("folder"), "it is a folder; move the folder away or give another save file with --store"},
      {dir.File("pipe"), "it is a named pipe, not a file"},
      {"/dev/null", "it is a device, not a file"},
      {dir.File("dangling"), "which does not exist; remove the link"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    LogCapture log;
    SaveStore store;
    EXPECT_FALSE(store.OpenFile(c.path));
    EXPECT_TRUE(log.Contains("error: save store: cannot use " + c.path + ": " )) << log.Text();
    EXPECT_TRUE(log.Contains(c.says)) << log.Text();
    EXPECT_FALSE(log.Contains("disk I/O error")) << log.Text();
    EXPECT_TRUE(dir.SetAside().empty());
  }
}

TEST(SaveStoreDamage, APathThatCannotHoldTheFileIsReportedAndLeftAlone) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("folder"));
  WriteBytes(dir.File("plain"), "a file where a folder should be");
  for (const std::string& path : {dir.File("folder"), dir.File("plain/save.db")}) {
    SCOPED_TRACE(path);
    LogCapture log;
    SaveStore store;
    EXPECT_FALSE(store.OpenFile(path));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(log.Contains("error: save store: cannot use " + path)) << log.Text();
    EXPECT_TRUE(dir.SetAside().empty());
    // A store that failed to open still takes values and a Commit, and reads the values back from
    // memory.
    store.SetInt("Coins", 3);
    store.Commit();
    EXPECT_EQ(store.GetInt("Coins"), 3);
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder")));
  EXPECT_EQ(ReadBytes(dir.File("plain")), "a file where a folder should be");
}

// Permissions, as a player who is not root meets them. A read-only file in a folder that can
// take a fresh one is set aside like a damaged file; where nothing can be written at all, the
// message names the path and what to check, and nothing is moved.
TEST(SaveStoreDamage, ReadOnlyFilesAndFoldersAreReportedWithWhatToCheck) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::function<std::string(const TempDir&)> make;  // returns the store's path
    bool opens;                                        // a fresh store is started
    const char* says;
  };
  auto saved = [](const std::string& path) {
    SaveStore store;
    ASSERT_TRUE(store.OpenFile(path));
    store.SetInt("Coins", 7);
  };
  const Case cases[] = {
      {"a read-only file",
       [&](const TempDir& dir) {
         saved(dir.File("save.db"));
         // Write permission is missing on the file but not on the folder, so the file can be
         // renamed and a new one made beside it.
         fs::permissions(dir.File("save.db"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return dir.File("save.db");
       },
       true, "the file cannot be written (it is read-only)"},
      {"a read-only file in a read-only folder",
       [&](const TempDir& dir) {
         fs::create_directory(dir.File("locked"));
         saved(dir.File("locked/save.db"));
         fs::permissions(dir.File("locked/save.db"), fs::perms::owner_read);
         // Read and execute without write: files in the folder can be reached, but none can be
         // created or renamed.
         fs::permissions(dir.File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
         return dir.File("locked/save.db");
       },
       false, "neither the file nor its folder"},
      {"a writable file in a read-only folder",
       [&](const TempDir& dir) {
         fs::create_directory(dir.File("locked"));
         saved(dir.File("locked/save.db"));
         // The file itself stays writable, but SQLite needs to create its journal or log files
         // next to it.
         fs::permissions(dir.File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
         return dir.File("locked/save.db");
       },
       false, "cannot be written, and the store needs to create files there"},
      {"no file in a read-only folder",
       [&](const TempDir& dir) {
         fs::create_directory(dir.File("locked"));
         fs::permissions(dir.File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
         return dir.File("locked/save.db");
       },
       false, "cannot be written, and the store needs to create files there"},
      {"a file that cannot be read",
       [&](const TempDir& dir) {
         saved(dir.File("save.db"));
         // The folder would allow a rename, yet the file stays: what cannot be read cannot be
         // judged damaged.
         fs::permissions(dir.File("save.db"), fs::perms::none);
         return dir.File("save.db");
       },
       false, "the file cannot be read: its permissions do not allow it"},
      {"a folder that cannot be entered",
       [&](const TempDir& dir) {
         fs::create_directory(dir.File("shut"));
         saved(dir.File("shut/save.db"));
         // Without execute permission nothing inside the folder can be looked up, not even whether
         // the save file exists.
         fs::permissions(dir.File("shut"), fs::perms::none);
         return dir.File("shut/save.db");
       },
       false, "cannot be entered: its permissions do not allow it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // Root passes permission checks, so the whole case, including the making of the files, goes
    // through Run; a result that is set holds the reason for skipping.
    const auto skipped = unprivileged::Run(dir.Path(), [&] {
      const std::string path = c.make(dir);
      LogCapture log;
      SaveStore store;
      EXPECT_EQ(store.OpenFile(path), c.opens);
      EXPECT_TRUE(log.Contains(path)) << log.Text();
      EXPECT_TRUE(log.Contains(c.says)) << log.Text();
      EXPECT_FALSE(log.Contains("disk I/O error")) << log.Text();
      EXPECT_FALSE(log.Contains("unable to open")) << log.Text();
      if (c.opens) {
        EXPECT_EQ(dir.SetAside().size(), 1u);
        store.SetInt("Coins", 8);
        EXPECT_TRUE(store.Close());
        SaveStore again;
        ASSERT_TRUE(again.OpenFile(path));
        EXPECT_EQ(again.GetInt("Coins"), 8);
      }
      // Handed back, so that the folder can be looked at and removed.
      std::error_code ignored;
      // The folder comes first, as the file cannot be reached through a shut one. The error code
      // keeps the case without a file from throwing.
      fs::permissions(fs::path(path).parent_path(), fs::perms::owner_all, ignored);
      fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, ignored);
      if (!c.opens) {
        EXPECT_TRUE(dir.SetAside().empty());
      }
    });
    if (skipped) GTEST_SKIP() << *skipped;
  }
}

// A file that another program keeps locked cannot be read, which is no sign of damage: it must
// not be set aside. (Waits out the store's lock timeout of a few seconds.)
TEST(SaveStoreDamage, AFileLockedByAnotherProgramIsNotTakenForDamaged) {
  TempDir dir;
  const std::string path = dir.File("save.db");
  {
    SaveStore store;
    ASSERT_TRUE(store.OpenFile(path));
    store.SetInt("Coins", 42);
  }
  {
    RawDb other(path);
    // The lock is held for as long as other is open, which is until the end of this block.
    other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
    LogCapture log;
    SaveStore store;
    EXPECT_FALSE(store.OpenFile(path));
    EXPECT_TRUE(log.Contains("error: save store: cannot use " + path)) << log.Text();
    EXPECT_TRUE(dir.SetAside().empty());
  }
  // The lock is gone with other, and the same file opens with its value, which shows that the
  // refusal did no harm.
  SaveStore store;
  ASSERT_TRUE(store.OpenFile(path));
  EXPECT_EQ(store.GetInt("Coins"), 42);
}

}  // namespace
