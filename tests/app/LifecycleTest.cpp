// The phone's lifecycle as the game's modules hear it through SDL's events, sent here on desktop:
// going to the background commits the store, the low-memory warning drops what can be made again.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/GameModules.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/core/Engine.h"
#include "platform/device/EventPump.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Sprite.h"

namespace contrail {
namespace {

namespace fs = std::filesystem;

SDL_Event AppEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("contrail-lifecycle-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    modules_ = std::make_unique<GameModules>(engine_, /*windowed=*/false);
    modules_->AddStoreCommit();
  }
  void TearDown() override {
    modules_.reset();
    platform::SaveStore::Get().OpenMemory();
    fs::remove_all(dir_);
  }

  fs::path dir_;
  platform::Engine engine_;
  std::unique_ptr<GameModules> modules_;
  platform::EventPump pump_;
};

TEST_F(Lifecycle, GoingToTheBackgroundCommitsWhatTheFrameWroteSoFar) {
  const std::string file = (dir_ / "save.db").string();
  platform::SaveStore& store = platform::SaveStore::Get();
  ASSERT_TRUE(store.OpenFile(file));
  engine_.RunFrame(1.0f / 60.0f);
  // Mid-frame writes (a coin just taken) and then the phone leaves the game: the system may kill
  // it in the background without another frame.
  store.SetInt("coins", 1250);
  ASSERT_EQ(store.unsavedChanges(), 1u);
  pump_.Handle(AppEvent(SDL_APP_WILLENTERBACKGROUND), engine_);
  EXPECT_EQ(store.unsavedChanges(), 0u);
  platform::SaveStore reader;
  ASSERT_TRUE(reader.OpenFile(file));
  EXPECT_EQ(reader.GetInt("coins"), 1250);

  store.SetInt("coins", 1300);
  pump_.Handle(AppEvent(SDL_APP_DIDENTERFOREGROUND), engine_);
  EXPECT_EQ(store.unsavedChanges(), 0u) << "coming back commits too";
}

TEST_F(Lifecycle, LowMemoryDropsClipsAndSpritesNothingHoldsAndKeepsTheRest) {
  platform::AudioClipLibrary::Clear();
  platform::AudioClipHandle held = platform::AudioClipLibrary::Get("click");
  std::weak_ptr<const platform::AudioClip> loose = platform::AudioClipLibrary::Get("coin");
  ASSERT_TRUE(held);
  ASSERT_FALSE(loose.expired()) << "the library keeps made clips";
  std::string error;
  std::shared_ptr<platform::Sprite> shown = platform::Sprite::Load("generated:circle", error);
  std::weak_ptr<platform::Sprite> gone = platform::Sprite::Load("generated:rounded", error);
  ASSERT_TRUE(shown) << error;
  ASSERT_FALSE(gone.expired()) << error;

  pump_.Handle(AppEvent(SDL_APP_LOWMEMORY), engine_);
  EXPECT_TRUE(loose.expired());
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(platform::AudioClipLibrary::Get("click"), held) << "a clip in use stays the library's";
  EXPECT_EQ(platform::Sprite::Load("generated:circle", error), shown);
  EXPECT_TRUE(platform::AudioClipLibrary::Get("coin")) << "and what went is made again when asked for";
  platform::AudioClipLibrary::Clear();
}

}  // namespace
}  // namespace contrail
