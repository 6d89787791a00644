// The buttons and pictures of the gameplay scene's HUD and end panels, pressed in the real scene:
// every button of the menu controller's table reaches it (with its click), the speed-up button
// changes its face and the camera, the clock sells more time, and the end panels show the pilot
// picture and the new-mode notice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/MainMenu.h"
#include "missions/TimeCountDown.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"
#include "platform/host/LocalGameServices.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/AllCraftCollisionControls.h"
#include "play/CheckForLevelsInPlay.h"
#include "state/ServicesState.h"

namespace {

using platform::GameObject;

constexpr const char* kHud = "Canvas/screenScenData/HudManager";
constexpr float kFrame = 1.0f / 60.0f;

// Loads the real gameplay scene over an in-memory store, at level 1 unless a test sets another.
// Tests write the store first, then call Load, then press buttons or set the finish flag and run
// frames to see the result.
class GameplayScene : public ::testing::Test {
 protected:
  void SetUp() override {
    store().OpenMemory();
    store().SetInt("LevelNoOpen", 1);
  }
  void TearDown() override {
    // The flag is static and outlives the engine, so it is cleared here even when a failed
    // assertion ends a test early.
    play::AllCraftCollisionControls::levelFinished = false;
    store().OpenMemory();
  }
  static platform::SaveStore& store() { return platform::SaveStore::Get(); }
  void Load() {
    ASSERT_TRUE(engine.scenes().LoadNow("SceneGamePlayLevels"));
    // Gives the scene its first frames before a test looks at it or presses anything.
    Run(0.1f);
  }
  void Run(float seconds) {
    // Steps in fixed frames of 1/60 s, not by the wall clock, and rounds up to whole frames: 0.1 s
    // is at least six.
    for (float t = 0; t < seconds; t += kFrame) engine.RunFrame(kFrame);
  }
  GameObject& Get(const std::string& path) {
    GameObject* g = engine.activeScene().FindPath(path);
    // A mistyped or moved path ends the test with its name in the message, where returning a null
    // reference would crash. GoogleTest reports the exception as a failure.
    if (!g) throw std::runtime_error("no object " + path);
    return *g;
  }
  std::string SpriteOf(const std::string& path) {
    const auto& sprite = Get(path).GetComponent<platform::Image>()->sprite;
    // An image without a sprite gives an empty name, so a comparison fails with a readable
    // message.
    return sprite ? sprite->name : "";
  }
  // Presses the button as a click does: it must be live and interactable.
  void Click(const std::string& path) {
    // Presses the component directly and not a point on the screen, so this does not test whether
    // another object covers the button.
    auto* button = Get(path).GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->isActiveAndEnabled()) << path << " is not shown";
    button->Press();
  }
  platform::AudioSource& ClickSource() {
    // The menu controller's click sound plays from the source on the main camera.
    return *Get("CameraRig/CameraPivot/MainCamera").GetComponent<platform::AudioSource>();
  }

  platform::Engine engine;
};

TEST_F(GameplayScene, EveryGameplayButtonOfTheMenuTableIsInTheScene) {
  Load();
  // Object path and the string its button passes to AllButtonControls. The string selects the
  // action, so a wrong one would leave a button that works but does something else.
  const std::vector<std::pair<std::string, std::string>> buttons = {
      {std::string(kHud) + "/ButtonPause", "pause"},
      {"Canvas/panelPause/ButtonResume", "resume"},
      {"Canvas/panelPause/ButtonRestart", "restart"},
      {"Canvas/panelPause/ButtonLeave", "leave"},
      {"Canvas/levelFinish/ButtonNext", "nextfinish"},
      {"Canvas/levelFinish/ButtonNextBonus", "nextJILI"},
      {"Canvas/levelFinish/ButtonReplay", "restartfinish"},
      {"Canvas/levelFinish/ButtonReplayBonus", "restartJILI"},
      {"Canvas/levelFinish/ButtonMenu", "exitfinish"},
      {"Canvas/GameOver/ButtonRetry", "restartfailed"},
      {"Canvas/GameOver/ButtonMenu", "exitfailed"},
      {std::string(kHud) + "/ButtonSpeedUp", "speedup"},
  };
  for (const auto& [path, name] : buttons) {
    SCOPED_TRACE(path);
    auto* button = Get(path).GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_GE(button->onClick.size(), 1u);
    // The menu controller must come first in the list; the loop below accepts other actions only
    // after it.
    const platform::SceneAction& a = button->onClick[0];
    EXPECT_EQ(a.component, "MainMenu");
    EXPECT_EQ(a.method, "AllButtonControls");
    ASSERT_TRUE(a.target && a.target->GetComponent<frontend::MainMenu>());
    // Checked before std::get, which throws if the argument holds another type.
    ASSERT_TRUE(std::holds_alternative<std::string>(a.arg));
    EXPECT_EQ(std::get<std::string>(a.arg), name);
    // After the menu controller only the advertising placements and the run's points.
    for (size_t i = 1; i < button->onClick.size(); ++i) {
      const platform::SceneAction& extra = button->onClick[i];
      EXPECT_TRUE(extra.component == "adsController" || extra.component == "UIScript") << extra.component;
      // The extra actions must all point at the GameServices object, whichever of the two
      // components they name.
      EXPECT_TRUE(extra.target && extra.target->name() == "GameServices") << extra.method;
    }
  }
}

TEST_F(GameplayScene, SpeedUpButtonClicksAndSwitchesItsFaceAndTheCamera) {
  Load();
  const std::string button = std::string(kHud) + "/ButtonSpeedUp";
  platform::Transform& camera = Get("CameraRig/CameraPivot/MainCamera").transform();
  // Copied before the first press, as the base for both the move back and the return.
  const platform::Vector3 chase = camera.localPosition();
  EXPECT_EQ(SpriteOf(button), "speed_x1");
  EXPECT_FALSE(ClickSource().isPlaying());

  Click(button);  // test mode: the video pays at once
  EXPECT_TRUE(ClickSource().isPlaying()) << "the click sound";
  EXPECT_EQ(SpriteOf(button), "speed_x2");
  EXPECT_TRUE(flight::SpeedUpToggle::doubleSpeed);
  EXPECT_FALSE(Get(button + "/Badge").activeSelf());
  Run(1.5f);
  // Back is towards negative z, so a camera that started at z -10 would have to be beyond -13
  // after the 1.5 s.
  EXPECT_LT(camera.localPosition().z, chase.z - 3) << "the camera falls back at double speed";

  Click(button);
  EXPECT_EQ(SpriteOf(button), "speed_x1");
  EXPECT_TRUE(flight::SpeedUpToggle::singleSpeed);
  // The badge shows only at x1, where the next press would start double speed again.
  EXPECT_TRUE(Get(button + "/Badge").activeSelf());
  Run(1.5f);
  EXPECT_NEAR((camera.localPosition() - chase).magnitude(), 0, 1e-3f) << "and returns at x1";
}

TEST_F(GameplayScene, ClockSellsMoreTimeForAVideo) {
  Load();
  // Switching the clock on by hand skips the intro and the briefing.
  Get("Canvas/screenScenData/timeArea").SetActive(true);  // as the accepted briefing does
  Run(0.1f);
  // Read after the clock has started, since starting sets it to the level's limit. No frame runs
  // between this and the check, so the difference is the 30 s sold: in level 1, from about 320 to
  // about 350.
  const float before = missions::TimeCountDown::_countDownTimeLeft;
  Click("Canvas/screenScenData/timeArea/ButtonAddTime");
  EXPECT_NEAR(missions::TimeCountDown::_countDownTimeLeft, before + 30, 0.05f);
}

TEST_F(GameplayScene, EndPanelShowsThePilotPictureAndTheNewModeNotice) {
  struct Case {
    int gender, stage;
    const char* picture;
  };
  // Gender 0 picks the male pictures and 1 the female. The stage counts from 0 and the picture
  // names from 1, so gender 1 with stage 2 gives pilot_female3.
  for (const Case& c : {Case{0, 0, "pilot_male1"}, Case{1, 2, "pilot_female3"}, Case{0, 3, "pilot_male4"}}) {
    SCOPED_TRACE(c.picture);
    // Each case starts from an empty store, and its values are in place before the scene loads.
    store().OpenMemory();
    store().SetInt("LevelNoOpen", 4);
    store().SetInt("_malefemale", c.gender);
    store().SetInt("pilotimage", c.stage);
    store().SetInt("chap1LevelsLockImages", 5);
    Load();
    // Hidden before the finish, so the check further down shows that the finish brought it up.
    EXPECT_FALSE(Get("Canvas/NewModeNotice").activeSelf());
    // Setting the flag stands for flying the level to its end; the scene reacts to it in the
    // frames that follow.
    play::AllCraftCollisionControls::levelFinished = true;
    Run(0.1f);
    EXPECT_TRUE(Get("Canvas/levelFinish").activeSelf());
    EXPECT_TRUE(Get("Canvas/ShowBarDollarRank/PilotImage").activeInHierarchy());
    EXPECT_EQ(SpriteOf("Canvas/ShowBarDollarRank/PilotImage"), c.picture);
    EXPECT_TRUE(Get("Canvas/NewModeNotice").activeInHierarchy());
    EXPECT_EQ(Get("Canvas/NewModeNotice/Info").GetComponent<platform::Text>()->text,
              "You can now play<color=yellow> Coins Grab mode</color>, go to menu");
    for (const char* bonus : {"ButtonNextBonus", "ButtonReplayBonus"})
      EXPECT_TRUE(Get(std::string("Canvas/levelFinish/") + bonus).activeInHierarchy()) << bonus;
    // Cleared before the next case loads the scene, which would otherwise start with its level
    // already finished.
    play::AllCraftCollisionControls::levelFinished = false;
  }
}

TEST_F(GameplayScene, PauseAndTheLevelEndRaiseTheirPlacementsAndTheFinishCountsForTheRun) {
  platform::SaveStore& saved = store();
  // Local services with known achievement and score board names, so the results can be read back.
  // The services installed before are kept and put back at the end.
  auto previous = platform::GameServices::Install(
      std::make_unique<platform::LocalGameServices>(std::vector<std::string>{"StuntRider", "CrazyRider"},
                                                    std::vector<std::string>{"HighScore"}));
  platform::GameServices::Current().SignIn(nullptr);
  // Clears what earlier tests left in the static run state, so that the score below counts this
  // finish alone.
  state::ServicesState::Reset();
  Load();
  Click(std::string(kHud) + "/ButtonPause");
  EXPECT_EQ(saved.GetInt("adss_pause"), 1);
  EXPECT_EQ(saved.GetInt("adss_clear"), 1);
  Click("Canvas/panelPause/ButtonResume");
  // Pausing raised this flag as well. With it back at 0, the 1 expected later can only come from
  // the level end.
  saved.SetInt("adss_clear", 0);

  play::AllCraftCollisionControls::levelFinished = true;
  Run(3);
  ASSERT_TRUE(Get("Canvas/levelFinish").activeInHierarchy());
  EXPECT_EQ(saved.GetInt("adss_clear"), 1) << "the level-end panel raised it as it came up";
  Click("Canvas/levelFinish/ButtonMenu");
  EXPECT_EQ(saved.GetInt("Unlock_Achievement"), 1);
  // The cast holds because this test installed a LocalGameServices itself.
  auto& local = static_cast<platform::LocalGameServices&>(platform::GameServices::Current());
  EXPECT_TRUE(local.AchievementState("StuntRider").unlocked);
  ASSERT_EQ(local.Scores("HighScore").size(), 1u) << "leaving for the menu ends the run";
  // One finished level gives a score of 1, and the counter is back at 0 for the next run.
  EXPECT_EQ(local.Scores("HighScore")[0].score, 1);
  EXPECT_EQ(state::ServicesState::ManagerScript::Counter, 0);
  play::AllCraftCollisionControls::levelFinished = false;
  platform::GameServices::Install(std::move(previous));
}

}  // namespace
