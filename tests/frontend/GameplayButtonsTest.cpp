/*
 * Drives the level scene's menu code through button names, a fed Escape key and hand-made SDL
 * events, then checks what that leaves in the save store, the scene's objects, the time scale and
 * the audio listener. Each test calls Start, which stores the player's settings and loads a scene
 * built in memory; buttons that change level then load one of two scene files from a temporary
 * folder. The current panel, the menu state and the crash and finish flags are static and outlive
 * a scene, so tests set them by hand and put back the ones that would disturb others.
 */
#include "frontend/MainMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <SDL2/SDL.h>

#include "app/StoreCommitter.h"
#include "platform/audio/AudioListener.h"
#include "platform/device/EventPump.h"
#include "flight/SpeedUpToggle.h"
#include "frontend/GameDataManager.h"
#include "frontend/MobileBackButton.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "play/AllCraftCollisionControls.h"
#include "tests/play/PlayTestScene.h"

namespace frontend {
namespace {

using play::test::json;
namespace fs = std::filesystem;

// The gameplay scene's buttons and back key, with the menu and gameplay scenes as small files
// of a content folder of their own so that the loads can be followed.
json GameplayScene(bool withBridge) {
  // The JSON library turns a brace list made up only of pairs that begin with a string into an
  // object, and other lists into arrays, so the brace depth matters here. Components refer to
  // other objects by name, so renaming an object means changing the strings that point to it. The
  // panels that start inactive let a later check prove that a button opened them.
  json objects = json::array(
      {{{"name", "Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "AudioSource"}, {"playOnAwake", false}}}}},
       {{"name", "Canvas"},
        {"children",
         {{{"name", "ImageTiltControl"}, {"active", false}},
          {{"name", "ImageArrowControl"}, {"active", false}},
          {{"name", "ImageJoyStickControl"}, {"active", false}}}}},
       {{"name", "Pause"}, {"active", false}},
       {{"name", "LevelEnd"}},
       {{"name", "RaceResult"}},
       {{"name", "Recommend"}},
       {{"name", "Hud"}},
       {{"name", "Controls"}},
       {{"name", "Loading"}, {"active", false}},
       {{"name", "LoadingFill"}, {"components", {{{"type", "Image"}, {"fillAmount", 0}}}}},
       {{"name", "LoadingText"}, {"components", {{{"type", "Text"}}}}},
       {{"name", "Coins"}, {"components", {{{"type", "Text"}}}}},
       {{"name", "SoundSlider"}, {"components", {{{"type", "Slider"}}}}},
       {{"name", "MusicSlider"}, {"components", {{{"type", "Slider"}}}}},
       {{"name", "SensitivitySlider"}, {"components", {{{"type", "Slider"}}}}},
       {{"name", "SpeedUp"}, {"components", {{{"type", "Image"}}, {{"type", "SpeedUpToggle"}, {"buttonSpeedUp", "SpeedUp"}}}}},
       {{"name", "Back"},
        {"components",
         {{{"type", "MobileBackButton"},
           {"panelPause", "Pause"},
           {"panelRecomendation", "Recommend"},
           {"panelRaceFinish", "RaceResult"}}}}},
       {{"name", "Menu"},
        {"components",
         {{{"type", "AudioSource"}, {"playOnAwake", false}},
          {{"type", "MainMenu"},
           {"panelPause", "Pause"},
           {"levelFinshed", "LevelEnd"},
           {"panelLoading", "Loading"},
           {"loadingImage", "LoadingFill"},
           {"loadingText", "LoadingText"},
           {"controlsOfCraft", "Controls"},
           {"_hudManager", "Hud"},
           {"_coins_Text", "Coins"},
           {"speedUpToggle", "SpeedUp"},
           {"soundBarcontrols", "SoundSlider"},
           {"musicBarControls", "MusicSlider"},
           {"sensitivityControls", "SensitivitySlider"},
           {"buttonClickSound", "click"}}}}}});
  // The rewarded buttons depend on this object: with it they pay and load, without it they do
  // neither.
  if (withBridge) objects.push_back({{"name", "Bridge"}, {"components", {{{"type", "Constant"}}}}});
  return objects;
}

// Fixture that adds a private content folder and shorthand for button and key presses to the play
// test scene. The folder lives from SetUp to TearDown, so a load started by a test finds its scene
// file.
class GameplayButtonsTest : public play::test::PlayTestScene {
 protected:
  void SetUp() override {
    PlayTestScene::SetUp();
    previousRoot_ = platform::Resources::ContentRoot();
    // The process id keeps test processes that run at the same time out of each other's folder.
    root_ = fs::temp_directory_path() / ("contrail-buttons-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "scenes");
    WriteScene("SceneMenu", json::array({{{"name", "MenuMarker"}}}));
    json big = json::array();
    // The 300 fillers make this scene far larger than the one-object menu scene. The next-level
    // test needs at least three progress readings before the load ends, so shrinking it could
    // break that test.
    for (int i = 0; i < 300; ++i) big.push_back({{"name", "Filler" + std::to_string(i)}});
    big.push_back({{"name", "GameplayMarker"}});
    WriteScene("SceneGamePlayLevels", big);
    platform::Resources::SetContentRoot(root_.string());
    platform::SceneManager::SetBuildScenes({"health", "SceneMenu", "SceneGamePlayLevels"});
    // Starting at -1 makes the first advance give 0, which the next-level test then finds as the
    // suffix of the key LevelNoOpen0.
    GameDataManager::Instance().namber = -1;
    // The panel name is a static optional, so a value left by an earlier test would still be here.
    MobileBackButton::currenpanel.reset();
  }
  void TearDown() override {
    // The old root goes back before the folder is deleted, so the resource root never names a
    // folder that is gone.
    platform::Resources::SetContentRoot(previousRoot_);
    fs::remove_all(root_);
  }
  void WriteScene(const std::string& name, const json& objects) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete when the method returns.
    std::ofstream(root_ / "scenes" / (name + ".json")) << json{{"objects", objects}}.dump();
  }
  void Start(bool withBridge = true) {
    // The settings must be stored before the load, because the scene takes them up from the store.
    // Later checks rely on them: 0.6 comes back as the slider value and the resumed volume, and
    // control choice 2 selects the joystick picture. Coins and level numbers are left to the
    // tests, which store them before calling Start.
    store().SetFloat("sound", 0.6f);
    store().SetFloat("music", 0.3f);
    store().SetFloat("control", 0.5f);
    store().SetInt("ChooseControls", 2);
    Load(GameplayScene(withBridge));
  }
  MainMenu& menu() { return *Object("Menu").GetComponent<MainMenu>(); }
  // Calls the button handler directly by name, with no pointer event and no frame, so checks right
  // after it see only what the handler itself did.
  void Press(const std::string& name) { menu().AllButtonControls(name); }
  void Escape() {
    // The key is held for one frame and released for another, so that a second call counts as a
    // new press. One call therefore advances the scene by two frames.
    platform::Input::FeedKey(platform::KeyCode::Escape, true);
    Frame();
    platform::Input::FeedKey(platform::KeyCode::Escape, false);
    Frame();
  }
  std::string SceneName() { return engine.activeScene().name(); }
  // Frames until the pending load has replaced the scene.
  void FinishLoad() {
    // Menu exists only in the scene built in memory, so its disappearance marks the switch. The
    // limit of 30 frames stops a load that never ends from hanging the test; the method reports
    // nothing itself, so callers check the scene afterwards.
    for (int i = 0; i < 30 && Find("Menu"); ++i) Frame();
  }

  fs::path root_;
  std::string previousRoot_;
};

TEST_F(GameplayButtonsTest, PauseAndResume) {
  Start();
  Press("pause");
  EXPECT_EQ(MobileBackButton::currenpanel, "panelPause");
  EXPECT_EQ(MainMenu::currentState, MainMenuState::PauseScreen);
  // Only a pause the player asks for sets this flag; the back key and leaving the game must leave
  // it at 0.
  EXPECT_EQ(store().GetInt("adss_clear"), 1);
  EXPECT_FALSE(Active("Hud"));
  EXPECT_TRUE(Active("Pause"));
  // ChooseControls is 2, so the joystick picture is the one shown and the tilt picture stays
  // hidden.
  EXPECT_TRUE(Active("Canvas/ImageJoyStickControl"));
  EXPECT_FALSE(Active("Canvas/ImageTiltControl"));
  EXPECT_EQ(platform::AudioListener::volume, 0);
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_FLOAT_EQ(Object("SoundSlider").GetComponent<platform::Slider>()->value(), 0.6f);

  Press("resume");
  EXPECT_EQ(MobileBackButton::currenpanel, "panelGamePlay");
  EXPECT_EQ(MainMenu::currentState, MainMenuState::PlayScreen);
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_TRUE(Active("Hud"));
  EXPECT_FALSE(Active("Pause"));
  EXPECT_FALSE(Active("Canvas/ImageJoyStickControl"));
  EXPECT_FLOAT_EQ(platform::AudioListener::volume, 0.6f);
}

// Leaving the game: the window losing the focus (unless the player keeps playing unfocused) or
// the phone sending the game to the background pauses a level in flight, silences every sound
// and commits the store; coming back finds the pause panel.
TEST_F(GameplayButtonsTest, LeavingTheGamePausesSilencesAndCommits) {
  // Commits are checked against a real file, placed in the test's folder so that it is deleted
  // along with it.
  const fs::path file = root_ / "save.db";
  ASSERT_TRUE(store().OpenFile(file.string()));
  contrail::StoreCommitter committer;
  engine.AddModule(&committer);
  platform::EventPump pump;
  // Events go straight to the pump, so no window or SDL event queue is needed. The event is zeroed
  // first so that unset fields hold no garbage.
  auto windowEvent = [&](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    pump.Handle(e, engine);
  };
  auto appEvent = [&](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    pump.Handle(e, engine);
  };
  // Playing unfocused only excuses a lost focus: the second case flies on, while the third has the
  // same setting and still pauses because the game goes to the background.
  struct Case {
    const char* name;
    int playUnfocused;
    bool background;
    bool pauses;
  } cases[] = {{"focus lost", 0, false, true}, {"focus lost, playing unfocused", 1, false, false},
               {"background, playing unfocused", 1, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    MainMenu::currentState = MainMenuState::PlayScreen;
    store().SetInt("playUnfocused", c.playUnfocused);
    store().SetInt("adss_clear", 0);
    // This frame commits what was written so far, which leaves the coins below as the change the
    // leaving event has to save.
    Frame();
    store().SetInt("Coins", 77);  // written after the frame's commit
    ASSERT_GT(store().unsavedChanges(), 0u);
    if (c.background) appEvent(SDL_APP_WILLENTERBACKGROUND);
    else windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // No frame runs between the write and this check, so the event itself must commit, even in the
    // case that does not pause.
    EXPECT_EQ(store().unsavedChanges(), 0u);
    EXPECT_EQ(store().StoredInt("Coins"), 77);
    EXPECT_EQ(Active("Pause"), c.pauses);
    EXPECT_EQ(platform::Time::timeScale(), c.pauses ? 0 : 1);
    EXPECT_EQ(platform::AudioListener::pause, c.pauses);
    EXPECT_EQ(store().GetInt("adss_clear"), 0);  // no advertisement for a pause the player did not ask for
    for (int i = 0; i < 3; ++i) Frame();
    if (c.background) appEvent(SDL_APP_DIDENTERFOREGROUND);
    else windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    // The sound's pause flag ends on return even though the pause panel stays up; the time scale
    // waits for the resume button.
    EXPECT_FALSE(platform::AudioListener::pause);
    EXPECT_EQ(Active("Pause"), c.pauses);  // still paused: the player resumes
    EXPECT_EQ(MainMenu::currentState, c.pauses ? MainMenuState::PauseScreen : MainMenuState::PlayScreen);
    if (c.pauses) Press("resume");
    EXPECT_EQ(platform::Time::timeScale(), 1);
  }

  // An open pause panel or an ended level is left as it is; the sound still stops.
  Start();
  MainMenu::currentState = MainMenuState::PlayScreen;
  store().SetInt("playUnfocused", 0);
  // A finished level must not get a pause panel on top of its end panel, even in the play state
  // with the focus lost.
  play::AllCraftCollisionControls::levelFinished = true;
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_FALSE(Active("Pause"));
  EXPECT_TRUE(platform::AudioListener::pause);
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_FALSE(platform::AudioListener::pause);
  play::AllCraftCollisionControls::levelFinished = false;
  // The committer is a local of this test, so the engine must let go of it before it is destroyed.
  engine.RemoveModule(&committer);
  // Leaves the file before TearDown deletes the folder that holds it.
  store().OpenMemory();
}

// The current panel's name decides what Escape does, so each part sets or inherits a name, presses
// the key and checks both the panels and the name that follows.
TEST_F(GameplayButtonsTest, BackKeyFollowsThePanelThatIsUp) {
  Start();
  EXPECT_EQ(MobileBackButton::currenpanel, "panelAcceptInstruction");
  Escape();  // the briefing is still up
  EXPECT_FALSE(Active("Pause"));
  EXPECT_EQ(platform::Time::timeScale(), 1);

  MobileBackButton::currenpanel = "panelGamePlay";
  store().SetInt("adss_clear", 0);
  Escape();
  EXPECT_TRUE(Active("Pause"));
  EXPECT_TRUE(Active("Hud"));  // unlike the pause button
  EXPECT_EQ(store().GetInt("adss_clear"), 0);
  EXPECT_EQ(MobileBackButton::currenpanel, "panelPause");
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_EQ(platform::AudioListener::volume, 0);
  EXPECT_TRUE(Active("Canvas/ImageJoyStickControl"));

  Escape();
  EXPECT_FALSE(Active("Pause"));
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(platform::AudioListener::volume, 0.6f);
  EXPECT_EQ(MobileBackButton::currenpanel, "panelGamePlay");

  // A failed level offers nothing to go back to, so the key changes neither the panels nor the
  // name.
  MobileBackButton::currenpanel = "panelGameFailed";
  Escape();
  EXPECT_FALSE(Active("Pause"));
  EXPECT_EQ(MobileBackButton::currenpanel, "panelGameFailed");

  // The craft has crashed and the failed panel is seconds away: neither Escape nor the pause
  // button opens the pause panel over the explosion.
  MobileBackButton::currenpanel = "panelGamePlay";
  play::AllCraftCollisionControls::infoCrashOfCraft = true;
  Escape();
  Press("pause");
  EXPECT_FALSE(Active("Pause"));
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_EQ(MobileBackButton::currenpanel, "panelGamePlay");
  // The flag is static, so left set it would keep blocking the pause panel in later tests.
  play::AllCraftCollisionControls::infoCrashOfCraft = false;

  // Panels close one per press: the first hides the recommendation and moves the name to
  // panelGameFinished, the second hides the race result and leaves the level end panel up.
  MobileBackButton::currenpanel = "panelRecomendation";
  Escape();
  EXPECT_FALSE(Active("Recommend"));
  EXPECT_EQ(MobileBackButton::currenpanel, "panelGameFinished");
  Escape();
  EXPECT_FALSE(Active("RaceResult"));
  EXPECT_TRUE(Active("LevelEnd"));
  EXPECT_EQ(MobileBackButton::currenpanel, "panelGameFinished");
}

TEST_F(GameplayButtonsTest, NextLevelAfterTheLastStores41AndAdvancesTheUnlockIndex) {
  store().SetInt("LevelNoOpen", 40);
  Start();
  Press("nextfinish");
  // The level number is neither wrapped nor capped at 40: it simply becomes 41. The unlock index
  // goes from -1 to 0 separately, and its new value names the key that is set to 1.
  EXPECT_EQ(store().GetInt("LevelNoOpen"), 41);
  EXPECT_EQ(GameDataManager::Instance().namber, 0);
  EXPECT_EQ(store().GetInt("LevelNoOpen0"), 1);
  EXPECT_FALSE(Active("LevelEnd"));
  EXPECT_TRUE(Active("Loading"));
  EXPECT_EQ(Object("LoadingText").GetComponent<platform::Text>()->text, "0%");
  EXPECT_EQ(MobileBackButton::currenpanel, "panelGamePlay");

  std::vector<int> shown;
  // The label is read before each frame because it vanishes with the old scene. The number parser
  // stops at the percent sign, so "0%" gives 0.
  for (int i = 0; i < 30 && Find("Menu"); ++i) {
    const std::string text = Object("LoadingText").GetComponent<platform::Text>()->text;
    shown.push_back(std::stoi(text));
    Frame();
  }
  EXPECT_EQ(SceneName(), "SceneGamePlayLevels");
  EXPECT_NE(Find("GameplayMarker"), nullptr);
  ASSERT_GE(shown.size(), 3u);
  // Progress may repeat a value but not fall, and the next check makes sure it rose at all.
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_GT(shown.back(), shown.front());
}

TEST_F(GameplayButtonsTest, RewardedButtonsPayBeforeTheirLoad) {
  store().SetInt("LevelNoOpen", 6);
  store().SetInt("Coins", 100);
  Start();
  Press("nextJILI");
  // 100 + 5000 = 5100, checked before any frame runs, so the reward is stored before the new scene
  // replaces this one.
  EXPECT_EQ(store().GetInt("Coins"), 5100);
  EXPECT_EQ(store().GetInt("LevelNoOpen"), 7);
  FinishLoad();
  EXPECT_EQ(SceneName(), "SceneGamePlayLevels");

  store().SetInt("LevelNoOpen", 6);
  Start();
  Press("restartJILI");
  // The coins carry over from the first half: 5100 + 10000 = 15100. The level number stays at 6
  // because this button replays the level.
  EXPECT_EQ(store().GetInt("Coins"), 15100);
  EXPECT_EQ(store().GetInt("LevelNoOpen"), 6);
  FinishLoad();
  EXPECT_EQ(SceneName(), "SceneGamePlayLevels");
}

TEST_F(GameplayButtonsTest, WithoutAVideoTheEndPanelStaysUp) {
  store().SetInt("Coins", 100);
  Start(false);
  Press("restartJILI");
  Press("nextJILI");
  // Half a second gives a load started by mistake time to show itself.
  Run(0.5f);
  EXPECT_EQ(store().GetInt("Coins"), 100);
  EXPECT_TRUE(Active("LevelEnd"));
  // The scene built in memory already has this name, so the name alone does not show that nothing
  // was loaded; the Menu object still being there does.
  EXPECT_EQ(SceneName(), "SceneGamePlayLevels");
  EXPECT_NE(Find("Menu"), nullptr);
}

TEST_F(GameplayButtonsTest, ExitAndLeaveReturnToTheMenu) {
  for (const char* button : {"exitfinish", "exitfailed", "leave"}) {
    SCOPED_TRACE(button);
    Start();
    // Stands in for a paused level: the button must set time running again, or the menu scene
    // would start frozen.
    platform::Time::SetTimeScale(0);
    Press(button);
    EXPECT_EQ(platform::Time::timeScale(), 1);
    EXPECT_EQ(MobileBackButton::currenpanel, "panelMainMenu");
    FinishLoad();
    EXPECT_EQ(SceneName(), "SceneMenu");
  }
}

TEST_F(GameplayButtonsTest, RestartsReloadTheGameplayScene) {
  for (const char* button : {"restart", "restartfinish", "restartfailed"}) {
    SCOPED_TRACE(button);
    Start();
    // Pausing first sets the time scale to 0 and the panel to panelPause, so the checks below
    // prove that the restart button changed both.
    Press("pause");
    Press(button);
    EXPECT_EQ(platform::Time::timeScale(), 1);
    EXPECT_EQ(MobileBackButton::currenpanel, "panelGamePlay");
    FinishLoad();
    EXPECT_EQ(SceneName(), "SceneGamePlayLevels");
    // The marker exists only in the scene file, so finding it proves a real reload, which the
    // shared scene name cannot.
    EXPECT_NE(Find("GameplayMarker"), nullptr);
  }
}

TEST_F(GameplayButtonsTest, SpeedUpTogglesThroughTheVideo) {
  Start();
  Press("speedup");
  // The two static flags are kept as opposites, and each press swaps them.
  EXPECT_TRUE(MainMenu::doubleSpeed);
  EXPECT_FALSE(MainMenu::singleSpeed);
  Press("speedup");
  EXPECT_TRUE(MainMenu::singleSpeed);
  EXPECT_FALSE(MainMenu::doubleSpeed);
}

TEST_F(GameplayButtonsTest, StartClearsTheAdFlagsAndNeverAsksForAnInterstitialInPlay) {
  store().SetInt("adss_clear", 1);
  store().SetInt("MenuAdss", 1);
  Start();
  EXPECT_EQ(store().GetInt("adss_clear"), 0);
  // Zeroed after the start, so the 1 found after 10.1 seconds must have been written during play.
  store().SetInt("MenuAdss", 0);
  Run(10.1f, 0.1f);
  EXPECT_EQ(store().GetInt("MenuAdss"), 1);
  EXPECT_EQ(store().GetInt("adss_clear"), 0);
}

TEST_F(GameplayButtonsTest, UnknownButtonDoesNothing) {
  Start();
  // Known values are set first so that a change made by an unknown name would show.
  MainMenu::currentState = MainMenuState::PlayScreen;
  MobileBackButton::currenpanel = "panelGamePlay";
  Press("no-such-button");
  Press("");
  Run(0.5f);
  EXPECT_EQ(MainMenu::currentState, MainMenuState::PlayScreen);
  EXPECT_EQ(MobileBackButton::currenpanel, "panelGamePlay");
  EXPECT_FALSE(Active("Loading"));
  EXPECT_EQ(Object("Coins").GetComponent<platform::Text>()->text, "0");
}

}  // namespace
}  // namespace frontend
