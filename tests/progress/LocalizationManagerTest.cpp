/*
 * Checks how the game picks, stores and switches its text language, and that the text table is
 * filled in for both languages. The store, the manager and the channel provider are reached
 * through static calls and outlive a test, so the fixture clears them around each one. Lookups go
 * through the manager, and the tests then compare the text returned with the language left in the
 * store.
 */
#include "progress/LocalizationManager.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/store/SaveStore.h"
#include "progress/ButtonMgr.h"
#include "progress/ChannelSource.h"

namespace progress {
namespace {

class LocalizationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SaveStore::Get().OpenMemory();
    LocalizationManager::ResetInstance();
  }
  void TearDown() override {
    ChannelSource::SetProvider(nullptr);
    LocalizationManager::ResetInstance();
  }
  // Turns the null that GetValue gives for an unknown key into a visible marker, so a failed
  // lookup shows up as a text mismatch.
  static std::string Value(std::string_view key) {
    const std::string* value = LocalizationManager::GetInstance().GetValue(key);
    return value ? *value : "<missing>";
  }
  static std::string StoredLang() { return platform::SaveStore::Get().GetString("lang"); }
};

TEST_F(LocalizationManagerTest, ShippedTableLoadsWithoutFaults) {
  platform::LogCapture log;
  const LocalizationManager& manager = LocalizationManager::GetInstance();
  EXPECT_EQ(log.Text(), "");
  EXPECT_GT(manager.dic1.size(), 100u);
  // Equal sizes, together with every key of dic1 being found in dic2 below, mean that both
  // languages hold the same keys.
  ASSERT_EQ(manager.dic1.size(), manager.dic2.size());
  for (const auto& [key, chinese] : manager.dic1) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(chinese.empty());
    EXPECT_FALSE(manager.dic2.at(key).empty());
  }
}

TEST_F(LocalizationManagerTest, FirstLanguageComesFromTheChannelWhenNoneIsStored) {
  struct Case {
    const char* channel;
    const char* lang;
    const char* play;
  };
  // The channel name is matched with its case: "overseas" gives English, while "Overseas" falls to
  // Chinese like the other names.
  const Case cases[] = {{"overseas", "en", "Play"}, {"hw", "zh", "开始游戏"}, {"none", "zh", "开始游戏"}, {"Overseas", "zh", "开始游戏"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    // The lookup stores the language it settles on, so the "en" of the first row would win over
    // the channel in the next row if the store were not emptied.
    platform::SaveStore::Get().OpenMemory();
    LocalizationManager::ResetInstance();
    const std::string channel = c.channel;
    ChannelSource::SetProvider([channel] { return channel; });
    EXPECT_EQ(Value("menu_play"), c.play);
    EXPECT_EQ(StoredLang(), c.lang);
    EXPECT_EQ(LocalizationManager::GetInstance().language, c.lang);
  }
}

TEST_F(LocalizationManagerTest, StoredLanguageWinsOverTheChannel) {
  platform::SaveStore::Get().SetString("lang", "en");
  ChannelSource::SetProvider([] { return std::string("vivo"); });
  EXPECT_EQ(Value("settings_music"), "Music");
  EXPECT_EQ(StoredLang(), "en");
}

TEST_F(LocalizationManagerTest, OnlyZhExactlyReadsChinese) {
  LocalizationManager& manager = LocalizationManager::GetInstance();
  // Each of these values is stored just as given, yet reads English.
  for (const char* lang : {"en", "", "ZH", "zh-CN", "fr"}) {
    SCOPED_TRACE(lang);
    manager.setLang(lang);
    EXPECT_EQ(StoredLang(), lang);
    EXPECT_EQ(Value("pause_resume"), "Resume");
  }
  manager.setLang("zh");
  EXPECT_EQ(Value("pause_resume"), "继续");
  EXPECT_EQ(manager.GetValue("no_such_key"), nullptr);
}

TEST_F(LocalizationManagerTest, SwitchTurnsChineseIntoEnglishAndAnythingElseIntoChinese) {
  platform::Engine engine;
  ButtonMgr* button = engine.activeScene().CreateObject("Switch")->AddComponent<ButtonMgr>();
  struct Case {
    const char* before;
    const char* after;
  };
  for (const Case& c : {Case{"zh", "en"}, Case{"en", "zh"}, Case{"fr", "zh"}, Case{"", "zh"}}) {
    SCOPED_TRACE(c.before);
    // Written past the manager on purpose: in the "fr" row the manager still holds "zh" from the
    // row before, and a switch that went by that would give "en". The expected "zh" shows that the
    // stored value decides.
    platform::SaveStore::Get().SetString("lang", c.before);
    button->changeLang();
    EXPECT_EQ(StoredLang(), c.after);
    EXPECT_EQ(LocalizationManager::GetInstance().language, c.after);
  }
}

}  // namespace
}  // namespace progress
