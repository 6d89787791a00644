// The start of the game as both runners make it: host, store, language and the first scene.
#include "app/GameSetup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/core/Engine.h"
#include "platform/host/Host.h"
#include "platform/store/SaveStore.h"
#include "progress/ChannelSource.h"
#include "progress/LocalizationManager.h"

namespace contrail {
namespace {

namespace fs = std::filesystem;

class GameSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("contrail-setup-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    platform::SaveStore::Get().OpenMemory();
    platform::Host::Install(nullptr);
    progress::ChannelSource::SetProvider(nullptr);
    progress::LocalizationManager::ResetInstance();
    fs::remove_all(dir_);
  }

  fs::path dir_;
};

// A start with a store that may already hold a language, on the channel the host names.
TEST_F(GameSetupTest, EveryStartTakesTheLanguageFromTheHostsChannel) {
  struct Case {
    const char* host;
    const char* storedBefore;  // nullptr: a fresh store
    const char* lang;
  };
  const Case cases[] = {
      {"desktop:overseas", nullptr, "en"}, {"desktop:overseas", "zh", "en"}, {"desktop:hw", nullptr, "zh"},
      {"desktop:hw", "en", "zh"},          {"none", "en", "zh"},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.host) + " / " + (c.storedBefore ? c.storedBefore : "fresh"));
    const std::string path = (dir_ / ("save" + std::to_string(run++) + ".db")).string();
    platform::SaveStore& store = platform::SaveStore::Get();
    if (c.storedBefore) {
      ASSERT_TRUE(store.OpenFile(path));
      store.SetString("lang", c.storedBefore);
      store.Commit();
    }
    progress::LocalizationManager::ResetInstance();  // a new process
    CommandLine options;
    options.headless = true;
    options.store = path;
    options.host = c.host;
    options.scene = "RenderDemo";
    ASSERT_TRUE(PrepareGame(options));
    platform::Engine engine;
    ASSERT_TRUE(LoadFirstScene(engine, options));
    EXPECT_EQ(store.GetString("lang"), c.lang);
    EXPECT_EQ(progress::LocalizationManager::GetInstance().language, c.lang);
  }
}

}  // namespace
}  // namespace contrail
