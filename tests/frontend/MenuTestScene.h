#pragma once
// Tests on the game's own menu-side scenes (content/scenes), loaded with the real engine: taps go
// through the buttons' scene actions, the back key through the input module.
#include <gtest/gtest.h>

#include <string>

#include "frontend/GameDataManager.h"
#include "frontend/MainMenu.h"
#include "frontend/MobileBackButton.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/host/Host.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "progress/ChannelSource.h"
#include "progress/LocalizationManager.h"
#include "services/Constant.h"
#include "tests/play/PlayTestScene.h"

namespace frontend::test {

class MenuTestScene : public play::test::PlayTestScene {
 protected:
  void SetUp() override {
    PlayTestScene::SetUp();
    platform::SceneManager::SetBuildScenes({"health", "SceneMenu", "SceneGamePlayLevels", "Loading_Start"});
    MobileBackButton::currenpanel.reset();
    MainMenu::currentState = MainMenuState::MainMenuScreen;
    GameDataManager::Instance().namber = -1;
    progress::ChannelSource::SetProvider([] {
      services::Constant* bridge = services::Constant::instance;
      return bridge ? bridge->getChannel() : std::string("none");
    });
    progress::LocalizationManager::ResetInstance();
  }
  void TearDown() override {
    progress::ChannelSource::SetProvider({});
    if (previousHost_) platform::Host::Install(std::move(previousHost_));
  }

  // Rewarded videos and the channel through a host that pays only for a watched video.
  template <class H>
  H& UseHost(std::unique_ptr<H> host) {
    H& h = *host;
    std::unique_ptr<platform::Host> previous = platform::Host::Install(std::move(host));
    if (!previousHost_) previousHost_ = std::move(previous);
    return h;
  }

  // Loads a scene of the game's content and runs its first frame.
  void Open(const std::string& scene) {
    platform::LogCapture log;
    ASSERT_TRUE(engine.scenes().LoadNow(scene));
    Frame();
    EXPECT_FALSE(log.Contains("error")) << log.Text();
    EXPECT_FALSE(log.Contains("warning")) << log.Text();
  }
  void OpenMenu() { Open("SceneMenu"); }

  // Presses a button as a finger would; it must be shown.
  void Tap(const std::string& path) {
    platform::GameObject& object = Object(path);
    ASSERT_TRUE(object.activeInHierarchy()) << path << " is not shown";
    auto* button = object.GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->Press();
    Frame();
  }
  void Escape() {
    platform::Input::FeedKey(platform::KeyCode::Escape, true);
    Frame();
    platform::Input::FeedKey(platform::KeyCode::Escape, false);
    Frame();
  }
  bool Shown(const std::string& path) { return Object(path).activeInHierarchy(); }
  std::string Back() { return MobileBackButton::currenpanel.value_or("(unset)"); }
  // Frames until a pending scene change has happened.
  void RunUntilScene(const std::string& name, int frames = 600) {
    for (int i = 0; i < frames && engine.activeScene().name() != name; ++i) Frame();
  }

  std::unique_ptr<platform::Host> previousHost_;
};

}  // namespace frontend::test
