/*
 * Checks that text labels and pictures in a scene show the current language and follow a switch by
 * the next frame. The tests change the language through the manager or the switch button, run a
 * frame so the components can react, and read what the Text or Image holds. Other tests cover the
 * edges of the table itself: a missing key, an empty file and the marks that stand for line
 * breaks. The manager is shared by the whole process, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/SaveStore.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/ButtonMgr.h"
#include "progress/LocalizationImage.h"
#include "progress/LocalizationManager.h"
#include "progress/LocalizationText.h"

namespace progress {
namespace {

class LocalizedLabelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SaveStore::Get().OpenMemory();
    // With a language already stored, the channel has no say and every test starts in Chinese.
    platform::SaveStore::Get().SetString("lang", "zh");
    LocalizationManager::ResetInstance();
  }
  void TearDown() override { LocalizationManager::ResetInstance(); }

  void Frame() { engine.RunFrame(1.0f / 60.0f); }

  // One white pixel is enough, since the tests compare sprite handles and not what is drawn.
  static platform::SpriteHandle Picture(const char* name) {
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    return platform::Sprite::FromPixels(name, 1, 1, pixel);
  }

  platform::Engine engine;
};

// "Unknown" asks for a key the table lacks, and its authored text makes it visible whether the
// label was left alone.
constexpr const char* kLabels = R"({"objects": [
  {"name": "Play", "components": [{"type": "Text", "text": "authored"}, {"type": "LocalizationText", "key": "menu_play"}]},
  {"name": "Notice", "components": [{"type": "Text"}, {"type": "LocalizationText", "key": "health_text"}]},
  {"name": "Unknown", "components": [{"type": "Text", "text": "authored"}, {"type": "LocalizationText", "key": "no_such_key"}]},
  {"name": "Switch", "components": [{"type": "ButtonMgr"}]}
]})";

TEST_F(LocalizedLabelsTest, LabelsShowTheTableTextAndFollowTheSwitchWithinOneFrame) {
  platform::LogCapture log;
  ASSERT_TRUE(engine.scenes().LoadNowFromText(kLabels, "labels.json"));
  ASSERT_EQ(log.Text(), "");
  // Returns a copy of the text as it is at the call, so the same lambda serves before and after
  // the switch.
  auto label = [this](const char* name) { return engine.activeScene().FindPath(name)->GetComponent<platform::Text>()->text; };
  Frame();
  EXPECT_EQ(label("Play"), "开始游戏");
  EXPECT_EQ(label("Unknown"), "authored");
  // Compares the first line alone, cutting the text at its first line feed.
  EXPECT_EQ(label("Notice").substr(0, label("Notice").find('\n')), "抵制不良游戏，拒绝盗版游戏。");

  engine.activeScene().FindPath("Switch")->GetComponent<ButtonMgr>()->changeLang();
  Frame();
  EXPECT_EQ(platform::SaveStore::Get().GetString("lang"), "en");
  EXPECT_EQ(label("Play"), "Play");
  EXPECT_EQ(label("Unknown"), "authored");
  EXPECT_EQ(label("Notice"),
            "Say no to harmful games and pirated copies.\nProtect yourself and beware of scams.\n"
            "Gaming in moderation is good for the mind; addiction harms the body.\nPlan your time well and enjoy a healthy life.");
}

TEST_F(LocalizedLabelsTest, AKeyMissingFromTheTableIsReportedOnceWhateverAsksForIt) {
  ASSERT_TRUE(engine.scenes().LoadNowFromText(R"({"objects": [
    {"name": "A", "components": [{"type": "Text", "text": "a"}, {"type": "LocalizationText", "key": "lost_key"}]},
    {"name": "B", "components": [{"type": "Text", "text": "b"}, {"type": "LocalizationText", "key": "lost_key"}]}]})",
                                              "labels.json"));
  // The capture starts after loading, so it holds what the frames log. Two labels over three
  // frames share one missing key, and a single report is expected.
  platform::LogCapture log;
  for (int i = 0; i < 3; ++i) Frame();
  const std::string& text = log.Text();
  EXPECT_NE(text.find("warning: text table \"My/lang\" has no key 'lost_key'"), std::string::npos) << text;
  // The first and last occurrence coincide only if the key appears once. The check above is needed
  // too, because both searches would also agree on a log without the key.
  EXPECT_EQ(text.find("lost_key"), text.rfind("lost_key")) << "once:\n" << text;
  EXPECT_EQ(engine.activeScene().FindPath("A")->GetComponent<platform::Text>()->text, "a");
}

TEST_F(LocalizedLabelsTest, AnEmptyTableIsReported) {
  const std::string previous = platform::Resources::ContentRoot();
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("contrail-texts-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "My");
  // The temporary stream closes at the end of this statement, so the empty file exists before the
  // manager looks for it.
  std::ofstream(root / "My" / "lang.txt") << "";
  platform::Resources::SetContentRoot(root.string());
  platform::LogCapture log;
  // The reset must come after the content root is changed and before GetInstance, or the manager
  // would keep a table read from the usual root. TearDown drops the empty table again for the
  // tests that follow.
  LocalizationManager::ResetInstance();
  EXPECT_TRUE(LocalizationManager::GetInstance().dic1.empty());
  // The root is put back and the folder removed before the log is checked; the text already
  // captured is all the last checks need.
  platform::Resources::SetContentRoot(previous);
  std::filesystem::remove_all(root);
  EXPECT_NE(log.Text().find("the text table holds no texts"), std::string::npos) << log.Text();
  EXPECT_NE(log.Text().find(root.string() + "/My/lang"), std::string::npos) << log.Text();
}

TEST_F(LocalizedLabelsTest, LineBreakMarksBecomeLineFeeds) {
  LocalizationManager& manager = LocalizationManager::GetInstance();
  // The entries go into dic1 because the fixture stored "zh", which makes it the table being read.
  manager.dic1["two_lines"] = "上@@下";
  manager.dic1["marks_only"] = "@@@@";
  EXPECT_EQ(LocalizationText::TextFor("two_lines"), "上\n下");
  // Marks are taken in pairs, so four signs give two line feeds and nothing else.
  EXPECT_EQ(LocalizationText::TextFor("marks_only"), "\n\n");
  // An absent key gives no value at all, which a caller can tell from an empty text.
  EXPECT_EQ(LocalizationText::TextFor("absent"), std::nullopt);
}

TEST_F(LocalizedLabelsTest, PictureFollowsChineseAndEnglishAndStaysForAnyOtherLanguage) {
  platform::GameObject* object = engine.activeScene().CreateObject("Title");
  auto* image = object->AddComponent<platform::Image>();
  auto* localized = object->AddComponent<LocalizationImage>();
  localized->zh = Picture("title_zh");
  localized->en = Picture("title_en");
  Frame();
  EXPECT_EQ(image->sprite, localized->zh);

  LocalizationManager& manager = LocalizationManager::GetInstance();
  manager.setLang("en");
  Frame();
  EXPECT_EQ(image->sprite, localized->en);

  // The component notes the new language in its key but has no picture for it, so the English one
  // from the step before stays.
  manager.setLang("fr");
  Frame();
  EXPECT_EQ(image->sprite, localized->en);
  EXPECT_EQ(localized->key, "fr");

  // The switch turns "fr" into "zh", so the Chinese picture comes back without passing through
  // English.
  object->AddComponent<ButtonMgr>()->changeLang();
  Frame();
  EXPECT_EQ(image->sprite, localized->zh);
}

}  // namespace
}  // namespace progress
