/*
 * Writes keys through one SaveStore and checks what comes back: from the same object, from a
 * second store opened on the same path, or from a raw SQLite connection. The parameterised suite
 * runs its rules against memory and against a file, and Reloaded() is the turning point between
 * writing and reading. The persistence tests open further stores on a path in use to see what the
 * file holds at that moment, then provoke a held lock and a full disk. Scratch folders keep the
 * tests apart.
 */
#include "platform/store/SaveStore.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cfloat>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>

#include "platform/core/Log.h"
#include "tests/platform/store/StoreTestFiles.h"

namespace {

using platform::LogCapture;
using platform::SaveStore;
using store_test::RawDb;
using store_test::TempDir;

// Memory reads back from the very store that was written, while File makes the values pass through
// the disk and a new store.
enum class Backend { Memory, File };

// Every read and write rule must hold for values just written and for values loaded back
// from the file by another store.
class SaveStoreValues : public ::testing::TestWithParam<Backend> {
 protected:
  // The members below are initialised before this body runs, so the folder already exists. EXPECT
  // is used because the ASSERT macros return from the function, which a constructor does not
  // allow.
  SaveStoreValues() {
    if (GetParam() == Backend::Memory) {
      store_->OpenMemory();
    } else {
      EXPECT_TRUE(store_->OpenFile(dir_.File("save.db")));
    }
  }

  // For the file backend: commit, close and read everything back through a new store.
  SaveStore& Reloaded() {
    // Replacing store_ destroys the store written so far, so a reference to it taken earlier
    // dangles. Tests read through the returned reference, or through store_ again.
    if (GetParam() == Backend::File) {
      store_->Commit();
      store_->Close();
      store_ = std::make_unique<SaveStore>();
      EXPECT_TRUE(store_->OpenFile(dir_.File("save.db")));
    }
    return *store_;
  }

  // Declared before store_ so that it is destroyed after it: the store is gone before its folder
  // is deleted.
  TempDir dir_;
  std::unique_ptr<SaveStore> store_ = std::make_unique<SaveStore>();
};

// The three expected values are what the getters return after the write; a getter of another type
// than the one stored must give 0, 0.0f or "". The last field tells a stored zero or empty text
// from a missing key, as the getters alone cannot.
struct ReadCase {
  const char* name;
  std::function<void(SaveStore&)> write;  // writes the key "k"
  int asInt;
  float asFloat;
  std::string asString;
  bool present;
};

TEST_P(SaveStoreValues, ReadsYieldTheValueOnlyAsItsOwnTypeAndZeroOtherwise) {
  // No value may be converted on reading: the text "12" reads as int 0, not 12, and the float 2.0f
  // also reads as int 0 although it is whole.
  const std::vector<ReadCase> cases = {
      {"missing", [](SaveStore&) {}, 0, 0.0f, "", false},
      {"int", [](SaveStore& s) { s.SetInt("k", 7); }, 7, 0.0f, "", true},
      {"negative int", [](SaveStore& s) { s.SetInt("k", -3); }, -3, 0.0f, "", true},
      {"int max", [](SaveStore& s) { s.SetInt("k", INT_MAX); }, INT_MAX, 0.0f, "", true},
      {"int min", [](SaveStore& s) { s.SetInt("k", INT_MIN); }, INT_MIN, 0.0f, "", true},
      {"int zero is still a key", [](SaveStore& s) { s.SetInt("k", 0); }, 0, 0.0f, "", true},
      {"float", [](SaveStore& s) { s.SetFloat("k", 0.15f); }, 0, 0.15f, "", true},
      {"lowest float", [](SaveStore& s) { s.SetFloat("k", -FLT_MAX); }, 0, -FLT_MAX, "", true},
      {"float tiny", [](SaveStore& s) { s.SetFloat("k", FLT_TRUE_MIN); }, 0, FLT_TRUE_MIN, "", true},
      {"float that looks whole", [](SaveStore& s) { s.SetFloat("k", 2.0f); }, 0, 2.0f, "", true},
      {"string", [](SaveStore& s) { s.SetString("k", "zh"); }, 0, 0.0f, "zh", true},
      {"string of digits", [](SaveStore& s) { s.SetString("k", "12"); }, 0, 0.0f, "12", true},
      {"empty string is still a key", [](SaveStore& s) { s.SetString("k", ""); }, 0, 0.0f, "", true},
      {"int rewritten as string", [](SaveStore& s) { s.SetInt("k", 5); s.SetString("k", "x"); }, 0, 0.0f, "x", true},
      {"string rewritten as float",
       [](SaveStore& s) {
         // Puts the text into the file first, so the float must replace a stored row of another
         // type. In the case above, both writes are still pending together.
         s.SetString("k", "x");
         s.Commit();
         s.SetFloat("k", 0.5f);
       },
       0, 0.5f, "", true},
      {"last write of a frame wins", [](SaveStore& s) { s.SetInt("k", 1); s.SetInt("k", 2); s.SetInt("k", 3); }, 3, 0.0f, "", true},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share the key "k", so each must start from an empty store. The file is closed
    // before it is removed, and store_ is looked up anew because Reloaded() may have replaced it
    // in the previous round.
    if (GetParam() == Backend::Memory) {
      store_->OpenMemory();
    } else {
      store_->Close();
      std::filesystem::remove(dir_.File("save.db"));
      ASSERT_TRUE(store_->OpenFile(dir_.File("save.db")));
    }
    c.write(*store_);
    SaveStore& store = Reloaded();
    EXPECT_EQ(store.GetInt("k"), c.asInt);
    // An exact comparison: 0.15f and the smallest denormal must come back without any rounding.
    EXPECT_EQ(store.GetFloat("k"), c.asFloat);
    EXPECT_EQ(store.GetString("k"), c.asString);
    EXPECT_EQ(store.HasKey("k"), c.present);
    EXPECT_FALSE(store.HasKey("K")) << "keys are case-sensitive";
  }
}

TEST_P(SaveStoreValues, KeysAndTextsAreStoredAsTheyAre) {
  using namespace std::string_literals;
  // Covers SQL quotes and placeholders, an empty key, non-ASCII text and control characters. The s
  // suffix on the NUL text keeps all three characters; a plain literal would end after the "a".
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"x'); DROP TABLE prefs;--", "' OR 1=1 --"},
      {"\"quoted\" and 'single'", "?1 ?2 :name @x $y"},
      {"", "an empty key is a key"},
      {"中文键", "欢迎来到飞行学校"},
      {"text with a NUL", "a\0b"s},
      {"line\nbreak", "tab\there"},
  };
  for (const auto& [key, value] : pairs) store_->SetString(key, value);
  store_->SetInt("x'); DROP TABLE prefs;--2", 42);
  SaveStore& store = Reloaded();
  for (const auto& [key, value] : pairs) EXPECT_EQ(store.GetString(key), value) << key;
  EXPECT_EQ(store.GetInt("x'); DROP TABLE prefs;--2"), 42);
  if (GetParam() == Backend::File) {
    store.Close();
    RawDb raw(dir_.File("save.db"));
    // Six pairs and one int make 7 rows. The count shows that the table survived the DROP text and
    // that no two keys were merged; Column() returns text, hence to_string.
    EXPECT_EQ(raw.Column("SELECT count(*) FROM prefs"), std::vector<std::string>{std::to_string(pairs.size() + 1)});
  }
}

TEST_P(SaveStoreValues, FamiliesAreTheStemFollowedByTheNumber) {
  EXPECT_EQ(SaveStore::Key("BoughtCraft", 7), "BoughtCraft7");
  EXPECT_EQ(SaveStore::Key("LevelNoOpen", 0), "LevelNoOpen0");
  EXPECT_EQ(SaveStore::Key("starl", 38), "starl38");
  // The number is joined without separator or padding, so 1 and 12 must stay different keys. The
  // loop starts at 1, which leaves the bare stem, 0 and 01 absent.
  for (int k = 1; k <= 12; ++k) store_->SetInt(SaveStore::Key("BoughtCraft", k), k);
  SaveStore& store = Reloaded();
  EXPECT_EQ(store.GetInt("BoughtCraft1"), 1);
  EXPECT_EQ(store.GetInt("BoughtCraft12"), 12);
  EXPECT_FALSE(store.HasKey("BoughtCraft"));
  EXPECT_FALSE(store.HasKey("BoughtCraft0"));
  EXPECT_FALSE(store.HasKey("BoughtCraft01"));
}

// The last argument names the runs Memory and File instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Backends, SaveStoreValues, ::testing::Values(Backend::Memory, Backend::File),
                         [](const ::testing::TestParamInfo<Backend>& param) { return param.param == Backend::Memory ? "Memory" : "File"; });

TEST(SaveStorePersistence, OnlyCommittedWritesReachTheFile) {
  TempDir dir;
  const std::string path = dir.File("save.db");
  SaveStore running;
  ASSERT_TRUE(running.OpenFile(path));
  running.SetInt("Coins", 100);
  running.SetFloat("sound", 0.1f);
  running.Commit();
  // These two stay uncommitted: one overwrites a stored key, the other is new, and neither may
  // show in the file yet.
  running.SetInt("Coins", 250);
  running.SetString("lang", "zh");

  {
    // What a new process finds if the running one dies now.
    SaveStore after;
    ASSERT_TRUE(after.OpenFile(path));
    EXPECT_EQ(after.GetInt("Coins"), 100);
    EXPECT_EQ(after.GetFloat("sound"), 0.1f);
    EXPECT_FALSE(after.HasKey("lang"));
  }
  running.Commit();
  SaveStore after;
  ASSERT_TRUE(after.OpenFile(path));
  EXPECT_EQ(after.GetInt("Coins"), 250);
  EXPECT_EQ(after.GetString("lang"), "zh");
}

TEST(SaveStorePersistence, CloseAndSwitchingFilesCommitFirst) {
  TempDir dir;
  SaveStore store;
  ASSERT_TRUE(store.OpenFile(dir.File("first.db")));
  store.SetInt("start", 1);
  // Opening another file while "start" is still pending must first commit it to first.db; the
  // store reopened on that file below proves it.
  ASSERT_TRUE(store.OpenFile(dir.File("second.db")));
  EXPECT_FALSE(store.HasKey("start")) << "a newly opened file starts from its own contents";
  store.SetInt("start", 2);
  store.Close();
  EXPECT_FALSE(store.IsOpen());
  EXPECT_EQ(store.GetInt("start"), 2) << "values stay readable after Close";

  SaveStore first;
  ASSERT_TRUE(first.OpenFile(dir.File("first.db")));
  EXPECT_EQ(first.GetInt("start"), 1);
  SaveStore second;
  ASSERT_TRUE(second.OpenFile(dir.File("second.db")));
  EXPECT_EQ(second.GetInt("start"), 2);
  // Switching to memory drops the values loaded from the file as well.
  second.OpenMemory();
  EXPECT_FALSE(second.HasKey("start"));
}

TEST(SaveStorePersistence, CreatesMissingFolders) {
  TempDir dir;
  // The scratch folder is empty, so all three levels have to be created by OpenFile.
  const std::string path = dir.File("a/b/c/save.db");
  SaveStore store;
  ASSERT_TRUE(store.OpenFile(path));
  store.SetInt("exp", 25);
  store.Close();
  SaveStore again;
  ASSERT_TRUE(again.OpenFile(path));
  EXPECT_EQ(again.GetInt("exp"), 25);
}

TEST(SaveStorePersistence, AFailedCommitKeepsItsChangesForTheNextOne) {
  TempDir dir;
  const std::string path = dir.File("save.db");
  SaveStore store;
  ASSERT_TRUE(store.OpenFile(path));
  store.SetInt("Coins", 1);
  store.Commit();

  LogCapture log;
  {
    // Another program holds the write lock for a while.
    RawDb other(path);
    // IMMEDIATE takes SQLite's write lock at once instead of at the first write, so both commits
    // below fail until the ROLLBACK. The key added between them shows that pending changes pile up
    // rather than replace one another.
    other.Exec("BEGIN IMMEDIATE");
    store.SetInt("Coins", 2);
    store.SetString("_namemale", "K.T.ORLO");
    store.Commit();
    store.SetInt("exp", 50);
    store.Commit();
    other.Exec("ROLLBACK");
  }
  const std::string& text = log.Text();
  EXPECT_NE(text.find("error: "), std::string::npos);
  // First and last match at the same position means exactly one report for two failed commits.
  EXPECT_EQ(text.find("error: "), text.rfind("error: ")) << "a lasting failure is reported once:\n" << text;
  EXPECT_EQ(store.GetInt("Coins"), 2) << "reads see the writes while the file is busy";

  // The lock is free now, so this one commit must carry the changes of both failed ones.
  store.Commit();
  EXPECT_TRUE(log.Contains("again"));
  SaveStore after;
  ASSERT_TRUE(after.OpenFile(path));
  EXPECT_EQ(after.GetInt("Coins"), 2);
  EXPECT_EQ(after.GetString("_namemale"), "K.T.ORLO");
  EXPECT_EQ(after.GetInt("exp"), 50);
}

// A disk that fills up during a run: the file size limit makes every write beyond it fail as a
// full disk would. The run's changes are kept and retried, the failure is reported once per
// reason, what is stored is known, and closing says plainly that progress is lost.
TEST(SaveStorePersistence, AFullDiskIsReportedAndNothingCommittedGoesBack) {
  TempDir dir;
  const std::string path = dir.File("save.db");
  SaveStore store;
  ASSERT_TRUE(store.OpenFile(path));
  store.SetInt("Coins", 250);
  store.Commit();
  // StoredInt tells what the file holds and GetInt what the run has set. They agree here and must
  // differ once writing fails.
  ASSERT_EQ(store.StoredInt("Coins"), 250);

  struct rlimit before {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // The default action of SIGXFSZ ends the process; when it is ignored, the oversized write
  // returns an error instead.
  void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit full = before;
  // Lowering just the soft limit lets the old one be restored without privileges. The 40 notes of
  // 4000 bytes make 160000 bytes, far beyond these 49152.
  full.rlim_cur = 48 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  LogCapture log;
  store.SetInt("Coins", 760);
  for (int i = 0; i < 40; ++i) store.SetString(SaveStore::Key("note", i), std::string(4000, 'x'));
  store.Commit();
  store.Commit();
  store.SetInt("exp", 25);
  store.Commit();
  // Closing happens under the limit so that its last attempt to save fails too.
  const bool closed = store.Close();
  // Restored before the checks, because a failing ASSERT leaves the test and the limit would then
  // hold for the rest of the process.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);

  const std::string& text = log.Text();
  ASSERT_NE(text.find("error: save store: cannot write to " + path), std::string::npos) << text;
  EXPECT_EQ(text.find("cannot write"), text.rfind("cannot write")) << "one report for one reason:\n" << text;
  EXPECT_EQ(text.find("disk I/O error;"), std::string::npos) << text;
  EXPECT_FALSE(closed);
  EXPECT_NE(text.find("progress could not be saved to " + path), std::string::npos) << text;
  EXPECT_EQ(store.StoredInt("Coins"), 250) << "what the file holds";
  EXPECT_EQ(store.GetInt("Coins"), 760) << "what the run had";

  SaveStore after;
  ASSERT_TRUE(after.OpenFile(path));
  EXPECT_EQ(after.GetInt("Coins"), 250) << "the committed progress is intact";
  // Reopening must accept the file as sound, not move it away under a ".damaged-" name.
  EXPECT_EQ(dir.SetAside().size(), 0u);
}

// Sets or, for a null value, unsets a variable for the lifetime of the object and then puts the
// earlier state back. Only the name's pointer is kept, so the name must outlive the object.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const char* value) : name_(name) {
    // Copied because a later setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvironmentVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  // Empty means the variable was unset, which differs from being set to an empty text.
  std::optional<std::string> old_;
};

TEST(SaveStoreDefaultPath, FollowsTheDataFolderOfTheDesktop) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/data/player", "/home/p", "/data/player/contrail/save.db"},
      {nullptr, "/home/p", "/home/p/.local/share/contrail/save.db"},
      {"", "/home/p", "/home/p/.local/share/contrail/save.db"},
      {"relative/dir", "/home/p", "/home/p/.local/share/contrail/save.db"},
  };
  // XDG_DATA_HOME counts only as an absolute path; unset, empty and relative values fall back to
  // .local/share under HOME. Both variables are restored at the end of each round.
  for (const Case& c : cases) {
    EnvironmentVariable xdg("XDG_DATA_HOME", c.xdgDataHome);
    EnvironmentVariable home("HOME", c.home);
    EXPECT_EQ(SaveStore::DefaultPath(), c.expected) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
  }
}

}  // namespace
