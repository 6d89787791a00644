// The game services' records: their own table of the save file, written by the same commits as
// the progress, and apart from the progress keys both ways.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "tests/platform/store/StoreTestFiles.h"

using namespace platform;
using namespace store_test;

namespace {

// The inner blocks matter: each closes its store or raw connection before the next one opens the
// same file, so the later checks read what reached the disk and not what a live object still
// holds.
TEST(ServiceRecords, SurviveARoundTripBesideTheProgressWithoutTouchingIt) {
  TempDir dir;
  const std::string path = dir.File("save.db");
  {
    SaveStore store;
    ASSERT_TRUE(store.OpenFile(path));
    store.SetInt("Coins", 250);
    store.SetString("lang", "zh");
    store.SetServiceRecord("signedIn", "1");
    // Shares its name with the progress key set above; the later reads expect 250 from one and
    // this text from the other, so neither write may replace the other.
    store.SetServiceRecord("Coins", "a record of the same name");
    store.SetServiceRecord("leaderboard.HighScore", "7 1767225600;3 1767225700");
    // Two progress keys and three records make 5: both kinds count in the same tally, and one
    // commit brings it to 0.
    EXPECT_EQ(store.unsavedChanges(), 5u);
    store.Commit();
    EXPECT_EQ(store.unsavedChanges(), 0u);
    // No commit follows, so closing the store has to cope with a pending change.
    store.SetServiceRecord("signedIn", "1");  // rewritten: still one row
  }
  {
    RawDb raw(path);
    EXPECT_EQ(raw.Column("SELECT key FROM prefs ORDER BY key"), (std::vector<std::string>{"Coins", "lang"}));
    EXPECT_EQ(raw.Column("SELECT key FROM services ORDER BY key"),
              (std::vector<std::string>{"Coins", "leaderboard.HighScore", "signedIn"}));
  }
  LogCapture log;
  SaveStore store;
  ASSERT_TRUE(store.OpenFile(path));
  EXPECT_EQ(store.GetInt("Coins"), 250);
  EXPECT_EQ(store.GetString("lang"), "zh");
  EXPECT_FALSE(store.HasKey("signedIn")) << "records are not progress keys";
  EXPECT_EQ(store.GetServiceRecord("Coins"), "a record of the same name");
  EXPECT_EQ(store.GetServiceRecord("leaderboard.HighScore"), "7 1767225600;3 1767225700");
  EXPECT_EQ(store.GetServiceRecord("missing"), "");
  // Still three after the second write of signedIn, which replaced its row.
  EXPECT_EQ(store.ServiceRecords().size(), 3u);
  EXPECT_FALSE(log.Contains("error")) << log.Text();
}

TEST(ServiceRecords, AFileFromBeforeTheRecordsKeepsItsProgressAndGainsTheTable) {
  TempDir dir;
  const std::string path = dir.File("save.db");
  {
    RawDb raw(path);
    // Only the progress table is created, so opening this file has to add the one for records.
    raw.Exec("PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
    raw.Exec("PRAGMA application_id=1131376244");  // "Cont"
    raw.Exec("INSERT INTO prefs VALUES('Coins', 1, 900)");
  }
  LogCapture log;
  {
    SaveStore store;
    ASSERT_TRUE(store.OpenFile(path));
    EXPECT_EQ(store.GetInt("Coins"), 900);
    // Left uncommitted on purpose: the value read after reopening shows that closing the store
    // saves pending records.
    store.SetServiceRecord("signedIn", "1");
  }
  EXPECT_TRUE(dir.SetAside().empty()) << "an older file of ours is not damaged";
  SaveStore store;
  ASSERT_TRUE(store.OpenFile(path));
  EXPECT_EQ(store.GetInt("Coins"), 900);
  EXPECT_EQ(store.GetServiceRecord("signedIn"), "1");
  EXPECT_FALSE(log.Contains("error")) << log.Text();
}

TEST(ServiceRecords, AForeignServicesTableMakesTheFileForeign) {
  TempDir dir;
  const std::string path = dir.File("save.db");
  {
    RawDb raw(path);
    // The right table name with other columns, and no application id set.
    raw.Exec("CREATE TABLE services(id INTEGER, payload BLOB)");
  }
  LogCapture log;
  SaveStore store;
  // Opening still succeeds although the file is refused, because that file is moved aside first.
  ASSERT_TRUE(store.OpenFile(path));
  EXPECT_EQ(dir.SetAside().size(), 1u);
  EXPECT_TRUE(log.Contains("not a save store of this game")) << log.Text();
}

TEST(ServiceRecords, AMemoryStoreKeepsThemUntilReopened) {
  SaveStore store;
  store.OpenMemory();
  store.SetServiceRecord("achievement.StuntRider", "100 1767225600");
  store.Commit();
  EXPECT_EQ(store.GetServiceRecord("achievement.StuntRider"), "100 1767225600");
  // Opening again starts empty, so even the committed record is gone.
  store.OpenMemory();
  EXPECT_TRUE(store.ServiceRecords().empty());
}

}  // namespace
