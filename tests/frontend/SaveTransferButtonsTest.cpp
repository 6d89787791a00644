// The settings page's Export and Import buttons on a real save store file: the export beside the
// store, an import that asks once before it replaces progress, and a refused file that changes
// nothing, in both languages.
#include <gtest/gtest.h>

#include "frontend/SaveTransferButtons.h"
#include "platform/ui/Text.h"
#include "progress/PlayerTexts.h"
#include "tests/platform/store/StoreTestFiles.h"
#include "tests/play/PlayTestScene.h"

namespace frontend {
namespace {

using nlohmann::json;

// Moves progress out to a file and back in through the settings buttons, with the store opened on
// a real file in a temporary directory because the export path is derived from it. The loaded page
// is a single object that carries both the buttons and the text they report to, so the tests read
// each outcome from that text and from the coin count. An import takes two presses within a time
// limit. The store goes back to memory in TearDown, before the directory member is destroyed.
class SaveTransferButtonsTest : public play::test::PlayTestScene {
 protected:
  void SetUp() override {
    PlayTestScene::SetUp();
    ASSERT_TRUE(store().OpenFile(dir.File("save.db")));
    store().SetString("lang", "en");
    store().SetInt("Coins", 300);
    Load(json::array({{{"name", "Page"},
                       {"components", json::array({{{"type", "Text"}},
                                                   {{"type", "SaveTransferButtons"}, {"statusText", "Page"}}})}}}));
  }
  void TearDown() override { store().OpenMemory(); }

  SaveTransferButtons& buttons() { return *Object("Page").GetComponent<SaveTransferButtons>(); }
  std::string Status() { return Object("Page").GetComponent<platform::Text>()->text; }

  store_test::TempDir dir;
};

TEST_F(SaveTransferButtonsTest, ExportThenImportAfterAConfirmationBringsTheProgressBack) {
  const std::string file = dir.File("contrail-save.json");
  EXPECT_EQ(SaveTransferButtons::FilePath(), file);
  buttons().Export();
  EXPECT_EQ(Status(), "Progress exported to " + file);
  EXPECT_NE(store_test::ReadBytes(file).find("\"key\": \"Coins\", \"type\": \"int\", \"value\": 300"), std::string::npos);

  // Any number other than the exported 300 would do; it makes a real import visible.
  store().SetInt("Coins", 5);
  buttons().Import();
  EXPECT_EQ(Status(), "Press Import again to replace your progress with " + file);
  EXPECT_EQ(store().GetInt("Coins"), 5) << "nothing changes on the first press";
  // Half a second past the limit, so the pending question is surely gone. The next press then
  // counts as a first one again.
  Run(SaveTransferButtons::kConfirmSeconds + 0.5f);
  EXPECT_EQ(Status(), "") << "the question lapses";
  buttons().Import();
  EXPECT_EQ(store().GetInt("Coins"), 5) << "a press after the question lapsed asks again";

  buttons().Import();
  EXPECT_EQ(store().GetInt("Coins"), 300);
  // Just the start is compared, because the name of the kept copy ends in a part that varies.
  EXPECT_TRUE(Status().starts_with("Progress imported; the old one is kept as " + dir.File("save.db.before-import-")))
      << Status();
}

TEST_F(SaveTransferButtonsTest, ARefusedFileChangesNothingAndSaysWhyInTheLanguageOfTheGame) {
  // One good entry and one unknown key. Coins must stay at 300, so the whole file has to be
  // checked before anything is written.
  store_test::WriteBytes(SaveTransferButtons::FilePath(), R"({"format": "contrail-save", "version": 1, "keys": [
      {"key": "Coins", "type": "int", "value": 999999}, {"key": "Cheat", "type": "int", "value": 1}]})");
  store().SetString("lang", "zh");
  buttons().Import();
  // The first press just asks; the file's refusal shows after the second.
  buttons().Import();
  EXPECT_EQ(store().GetInt("Coins"), 300);
  // The text up to its placeholder is fixed, so it can be compared without knowing the reason that
  // is filled in.
  const std::string refused(progress::PlayerTexts::Get("save_import_refused").zh);
  EXPECT_TRUE(Status().starts_with(refused.substr(0, refused.find("{0}")))) << Status();
  EXPECT_NE(Status().find("key \"Cheat\" is not a key of this game"), std::string::npos) << Status();

  store().SetString("lang", "en");
  // A directory with the very name of the temporary file, process id included, makes creating that
  // file fail.
  std::filesystem::create_directory(dir.File("contrail-save.json.partial-" + std::to_string(::getpid())));
  buttons().Export();  // the half-written file cannot be made
  EXPECT_TRUE(Status().starts_with("Could not export progress: cannot create ")) << Status();
}

}  // namespace
}  // namespace frontend
