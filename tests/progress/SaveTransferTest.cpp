/*
 * Checks that a player's saved keys can be carried from one store to another through a JSON file.
 * The tests climb from the list of known keys, through the base64 text used inside the document,
 * to whole exports and imports. FillEveryKey supplies the fullest possible store, both for the
 * round trip and as the source of the file that is cut short. Where the result on disk matters, a
 * store is closed and its file opened again, so that the comparison does not rest on what was in
 * memory.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <regex>
#include <set>

#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "progress/SaveDocument.h"
#include "progress/SaveTransfer.h"
#include "progress/StoreKeys.h"
#include "progress/StoreVocabulary.h"
#include "tests/platform/store/StoreTestFiles.h"

namespace {

using platform::LogCapture;
using platform::SaveStore;
using platform::StoreKind;
using platform::StoreValue;
using progress::SaveDocument;
using progress::SaveTransfer;
using progress::StoreVocabulary;
using store_test::ReadBytes;
using store_test::SameBytes;
using store_test::TempDir;
using store_test::WriteBytes;

// Every key the header spells out must be in the vocabulary, or an export of a real store would
// leave it behind.
TEST(StoreVocabulary, KnowsEveryKeyOfTheHeaderAndOnlyTheGamesSpellings) {
  // The path is relative, so the test has to run from the folder that holds progress. If the
  // header cannot be opened, the text is empty and the loop below checks nothing.
  std::ifstream in("progress/StoreKeys.h");
  const std::string header((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Group 1 is the constant's name and group 2 its spelling. The raw string needs its own
  // delimiter because the pattern contains a parenthesis followed by a quote, which would end a
  // plain one.
  const std::regex constant(R"re(std::string_view\s+(\w+)\s*=\s*"(\w*)";)re");
  int found = 0;
  for (auto it = std::sregex_iterator(header.begin(), header.end(), constant); it != std::sregex_iterator(); ++it) {
    const std::string spelling = (*it)[2];
    ++found;
    // A stem such as starl has no kind by itself, only with a number behind it, so a spelling that
    // KindOf does not know is also looked up among the table's names.
    bool listed = StoreVocabulary::KindOf(spelling).has_value();  // a key, or a stem:
    for (const auto& entry : progress::keys::kVocabulary) listed |= entry.name == spelling;
    EXPECT_TRUE(listed) << spelling << " is not in kVocabulary";
  }
  // Guards against an empty pass: with no matches, the loop would have had nothing to fail on.
  EXPECT_GT(found, 50);

  // The cases sit on both sides of each limit, such as LevelNoOpen29 and LevelNoOpen30. A number
  // has just one accepted spelling, so starl07 and starl+7 are refused, and letter case and a
  // trailing space count too.
  const struct {
    const char* key;
    std::optional<StoreKind> kind;
  } cases[] = {
      {"Coins", StoreKind::Int},           {"sound", StoreKind::Float},       {"lang", StoreKind::String},
      {"LastFreeTurnTimeTicks", StoreKind::String}, {"LevelNoOpen", StoreKind::Int}, {"LevelNoOpen0", StoreKind::Int},
      {"LevelNoOpen29", StoreKind::Int},   {"LevelNoOpen30", std::nullopt},   {"starl1", StoreKind::Int},
      {"starl38", StoreKind::Int},         {"starl39", std::nullopt},         {"starl0", std::nullopt},
      {"starl07", std::nullopt},           {"starl", std::nullopt},           {"starl+7", std::nullopt},
      {"exptracker40", StoreKind::Int},    {"BoughtCraft12", StoreKind::Int}, {"BoughtCraft13", std::nullopt},
      {"tutorial4", StoreKind::Int},       {"coins", std::nullopt},           {"Coins ", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(StoreVocabulary::KindOf(c.key), c.kind) << '"' << c.key << '"';
}

TEST(SaveDocument, Base64KeepsEveryByteAndRefusesOtherSpellings) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  // Base64 works on groups of three bytes, so the lengths cover every remainder: 255 fills its
  // groups exactly, 256 leaves one byte over and needs two padding signs, and 2 needs one.
  for (size_t n : {0u, 1u, 2u, 3u, 4u, 255u, 256u}) {
    std::string back;
    ASSERT_TRUE(SaveDocument::FromBase64(SaveDocument::Base64(all.substr(0, n)), back)) << n;
    EXPECT_EQ(back, all.substr(0, n));
  }
  // The bits 00000000 11111111 split into 000000, 001111 and 1111 filled up with two zeros, which
  // are 0, 15 and 60, or A, P and 8; one padding sign completes the four. The length is given
  // because the text starts with a zero byte.
  EXPECT_EQ(SaveDocument::Base64(std::string_view("\x00\xff", 2)), "AP8=");
  std::string ignored;
  // AP9= differs from AP8= only in the two filler bits, which must be zero, so that no two texts
  // stand for the same bytes. The others have missing, misplaced or excess padding, two texts
  // joined, or a character outside the alphabet.
  for (const char* bad : {"A", "AP8", "AP9=", "A===", "AP=8", "AP8=AP8=", "AP8*", "AP8\n"})
    EXPECT_FALSE(SaveDocument::FromBase64(bad, ignored)) << bad;
}

// A store holding every key of the vocabulary, with values at the edges of their types.
void FillEveryKey(SaveStore& store) {
  int n = 0;
  for (const auto& entry : progress::keys::kVocabulary) {
    std::vector<std::string> names;
    // A first number above the last marks a key used without a number. Otherwise both ends of the
    // range belong to it, and each number gives a key of its own.
    if (entry.first > entry.last) {
      names.emplace_back(entry.name);
    } else {
      for (int i = entry.first; i <= entry.last; ++i) names.push_back(SaveStore::Key(entry.name, i));
    }
    for (const std::string& key : names) {
      ++n;
      switch (entry.kind) {
        // The running count picks the value: key 1 gets INT_MAX, key 2 gets 2, key 3 gets INT_MIN,
        // and so on.
        case StoreKind::Int: store.SetInt(key, n % 3 == 0 ? INT_MIN : n % 3 == 1 ? INT_MAX : n); break;
        // 0.1 has no exact binary form and 3.4028235e38 is the largest float, so lost digits or a
        // narrowed range would show up in the comparison.
        case StoreKind::Float: store.SetFloat(key, n % 2 ? 0.1f : 3.4028235e38f); break;
        case StoreKind::String: store.SetString(key, ""); break;
      }
    }
  }
  // These three writes come after the loop because they replace the empty strings it stored.
  store.SetString(progress::keys::_namemale, "\xe9\xa3\x9e\xe8\xa1\x8c\xe5\x91\x98 \"Ace\"\n\\");  // Chinese and JSON escapes
  // The text holds a zero byte and bytes that are not valid UTF-8, which JSON text cannot carry as
  // they are. Its length comes from sizeof, less the closing zero, since a plain C string would
  // end after "bytes ".
  static const char kBytes[] = "bytes \x00\xff\xc0\x80 of a recording";
  store.SetString(progress::keys::_namefemale, std::string(kBytes, sizeof kBytes - 1));
  store.SetString(progress::keys::LastFreeTurnTimeTicks, "638712345678901234");
}

TEST(SaveTransfer, ExportThenImportOnAFreshStoreGivesIdenticalKeys) {
  TempDir dir;
  LogCapture quiet;
  SaveStore source;
  ASSERT_TRUE(source.OpenFile(dir.File("old.db")));
  FillEveryKey(source);
  std::vector<std::string> leftOut;
  std::string error;
  ASSERT_TRUE(SaveTransfer::Export(source, dir.File("carried.json"), leftOut, error)) << error;
  // Nothing may be left out here, because every key is in the vocabulary and holds a value of its
  // own type.
  EXPECT_TRUE(leftOut.empty());

  SaveStore target;
  ASSERT_TRUE(target.OpenFile(dir.File("new.db")));
  std::string backup;
  ASSERT_TRUE(SaveTransfer::Import(target, dir.File("carried.json"), backup, error)) << error;
  EXPECT_EQ(target.Entries(), source.Entries());
  target.Close();
  SaveStore reopened;
  ASSERT_TRUE(reopened.OpenFile(dir.File("new.db")));
  EXPECT_EQ(reopened.Entries(), source.Entries()) << "the import reached the file";
  EXPECT_EQ(quiet.Text(), "");
}

// The store replaced is kept as a store file of its own; the import leaves no other key behind.
TEST(SaveTransfer, ImportReplacesEveryKeyAndKeepsTheStoreItReplaced) {
  TempDir dir;
  SaveStore store;
  ASSERT_TRUE(store.OpenFile(dir.File("save.db")));
  store.SetInt("Coins", 900);
  store.SetInt("starl5", 3);
  // The commit splits the old content in two: Coins and starl5 are committed, while exp below is
  // still pending.
  store.Commit();
  store.SetInt("exp", 70);  // not committed yet: part of what is replaced and kept
  // The value of sound is written as a whole number, yet its declared type decides, and it arrives
  // as the float 1.0.
  WriteBytes(dir.File("in.json"),
             R"({"format": "contrail-save", "version": 1, "keys": [{"key": "Coins", "type": "int", "value": 12},
                 {"key": "sound", "type": "float", "value": 1}, {"key": "lang", "type": "string", "value": "en"}]})");
  std::string backup, error;
  ASSERT_TRUE(SaveTransfer::Import(store, dir.File("in.json"), backup, error)) << error;
  // The comparison depends on order: Entries gives the keys sorted, not in the order of the file,
  // where sound comes before lang.
  const std::vector<std::pair<std::string, StoreValue>> imported = {{"Coins", 12}, {"lang", std::string("en")}, {"sound", 1.0f}};
  EXPECT_EQ(store.Entries(), imported);
  // Only the start of the backup's name is fixed here; the path that Import hands back is what
  // opens it below.
  EXPECT_TRUE(backup.starts_with(dir.File("save.db.before-import-"))) << backup;
  store.Close();

  SaveStore kept;
  ASSERT_TRUE(kept.OpenFile(backup));
  const std::vector<std::pair<std::string, StoreValue>> before = {{"Coins", 900}, {"exp", 70}, {"starl5", 3}};
  EXPECT_EQ(kept.Entries(), before);
  kept.Close();
  SaveStore again;
  ASSERT_TRUE(again.OpenFile(dir.File("save.db")));
  EXPECT_EQ(again.Entries(), imported);
}

// Builds a document around a list of entries. With an empty list and the default head it is a
// valid export holding no keys; a case that tests the head passes its own.
std::string Doc(const std::string& keys, const std::string& head = R"("format": "contrail-save", "version": 1)") {
  return "{" + head + ", \"keys\": [" + keys + "]}";
}

// Whatever is wrong with the file, the store's file and memory stay as they were, no copy is
// made, and the message says what was wrong.
TEST(SaveTransfer, ADamagedOrForeignFileChangesNothing) {
  TempDir dir;
  std::string good;
  {
    SaveStore source;
    source.OpenMemory();
    FillEveryKey(source);
    std::vector<std::string> leftOut;
    std::string error;
    ASSERT_TRUE(SaveTransfer::Export(source, dir.File("good.json"), leftOut, error)) << error;
    good = ReadBytes(dir.File("good.json"));
  }
  // The target of the folder case: a path that exists but cannot be read as a file.
  std::filesystem::create_directory(dir.File("folder.json"));
  // The field says holds a fragment of the expected message, not all of it. Cases without text
  // write nothing and name their own path, either the folder made above or a file that does not
  // exist.
  const struct {
    const char* name;
    std::string text;  // written to bad.json unless empty
    const char* says;
    std::string file = "bad.json";
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2), "not a save export of this game (parse error"},
      {"random bytes", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "not a save export of this game"},
      {"another program's JSON", R"({"player": "ann", "score": 3})", "not a save export of this game (no \"format\""},
      {"a list", "[1, 2]", "not a save export of this game"},
      {"a newer version", Doc("", R"("format": "contrail-save", "version": 2)"), "save format version 2, from a newer game; this game reads version 1"},
      {"a version as text", Doc("", R"("format": "contrail-save", "version": "1")"), "no save format version"},
      {"an unknown field", Doc("", R"("format": "contrail-save", "version": 1, "cheats": true)"), "unknown field \"cheats\""},
      {"no keys", R"({"format": "contrail-save", "version": 1})", "no \"keys\" list"},
      {"an unknown key", Doc(R"({"key": "Coins", "type": "int", "value": 1}, {"key": "godMode", "type": "int", "value": 1})"),
       "key \"godMode\" is not a key of this game"},
      {"a key of the wrong type", Doc(R"({"key": "Coins", "type": "float", "value": 1})"), "key \"Coins\" is stored as int, not as \"float\""},
      {"an int beyond range", Doc(R"({"key": "Coins", "type": "int", "value": 3000000000})"), "key \"Coins\" needs a whole number"},
      {"an int with a fraction", Doc(R"({"key": "Coins", "type": "int", "value": 1e30})"), "key \"Coins\" needs a whole number"},
      {"a float beyond range", Doc(R"({"key": "sound", "type": "float", "value": 1e39})"), "key \"sound\" needs a number within the range of a float"},
      {"a number beyond double", Doc(R"({"key": "sound", "type": "float", "value": 1e400})"), "not a save export of this game"},
      {"a value of another JSON type", Doc(R"({"key": "lang", "type": "string", "value": 5})"), "key \"lang\" needs text"},
      {"no value", Doc(R"({"key": "Coins", "type": "int"})"), "key \"Coins\" needs either \"value\" or \"base64\""},
      {"bad base64", Doc(R"({"key": "lang", "type": "string", "base64": "e*=="})"), "\"base64\" that is not base64 text"},
      {"a key twice", Doc(R"({"key": "Coins", "type": "int", "value": 1}, {"key": "Coins", "type": "int", "value": 2})"), "key \"Coins\" appears twice"},
      {"an entry that is no object", Doc(R"("Coins")"), "entry 1 of \"keys\" is text, not an object"},
      {"a folder", "", "is a folder, not a file", "folder.json"},
      {"no file", "", "there is no file", "missing.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh folder for its store, so a copy left by one case could not be
    // mistaken for another's.
    TempDir stores;
    const std::string path = stores.File("save.db");
    {
      // The inner block ends this store's life before the file's bytes are read, so they can serve
      // as the reference for the comparison after the import.
      SaveStore store;
      ASSERT_TRUE(store.OpenFile(path));
      store.SetInt("Coins", 900);
      store.SetString("lang", "zh");
    }
    const std::string bytes = ReadBytes(path);
    if (!c.text.empty()) WriteBytes(dir.File(c.file), c.text);
    SaveStore store;
    ASSERT_TRUE(store.OpenFile(path));
    store.SetInt("exp", 5);  // a change still waiting for its commit stays too
    const auto before = store.Entries();
    std::string backup, error;
    EXPECT_FALSE(SaveTransfer::Import(store, dir.File(c.file), backup, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_NE(error.find(c.file), std::string::npos) << "names the file: " << error;
    EXPECT_EQ(backup, "");
    EXPECT_EQ(store.Entries(), before);
    // Comparing bytes also shows that the refused import did not push the pending exp into the
    // file.
    EXPECT_TRUE(SameBytes(ReadBytes(path), bytes));
    for (const auto& entry : std::filesystem::directory_iterator(stores.Path()))
      EXPECT_EQ(entry.path().string().find("before-import"), std::string::npos) << entry.path();
  }
}

TEST(SaveTransfer, ExportLeavesOutWhatCouldNotBeImportedAndNeverLeavesHalfAFile) {
  TempDir dir;
  SaveStore store;
  store.OpenMemory();
  store.SetInt("Coins", 5);
  // Three different reasons to be left out follow: a key outside the vocabulary, a known key
  // holding the wrong type, and infinity, which JSON has no number for. None of them makes the
  // export fail.
  store.SetInt("notAKey", 1);
  store.SetString("exp", "lots");
  store.SetFloat("music", std::numeric_limits<float>::infinity());
  std::vector<std::string> leftOut;
  std::string error;
  ASSERT_TRUE(SaveTransfer::Export(store, dir.File("out.json"), leftOut, error)) << error;
  // The names come back sorted, not in the order they were written to the store.
  EXPECT_EQ(leftOut, (std::vector<std::string>{"exp", "music", "notAKey"}));
  std::vector<SaveDocument::Entry> entries;
  // Reading the export back through SaveDocument proves that what remains is a document an import
  // would accept.
  ASSERT_TRUE(SaveDocument::Read(ReadBytes(dir.File("out.json")), entries, error)) << error;
  EXPECT_EQ(entries, (std::vector<SaveDocument::Entry>{{"Coins", 5}}));

  // Export does not create missing folders; it fails and names the path.
  EXPECT_FALSE(SaveTransfer::Export(store, dir.File("no/such/folder/out.json"), leftOut, error));
  EXPECT_NE(error.find("no/such/folder/out.json"), std::string::npos) << error;
  EXPECT_FALSE(SaveTransfer::Export(store, dir.Path().string(), leftOut, error));
  EXPECT_NE(error.find("it is a folder"), std::string::npos) << error;
  // A partial or temporary file left by either failed export would raise this count above one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "only out.json";
}

}  // namespace
