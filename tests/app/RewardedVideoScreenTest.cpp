/*
 * Plays rewarded videos through a real engine with the desktop host installed. A request goes in
 * through the bridge's openVideo, frames of 0.1 s move the video on, and a reward comes back as a
 * rise in paid. Beneath the video lies a button over the whole screen, and gameTaps counts the
 * taps that reach it. The host must be installed before GameModules is built, because the modules
 * decide at construction whether the video screen exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameModules.h"
#include "app/RewardedVideoScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/host/DesktopHost.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"
#include "services/Constant.h"

using namespace platform;
using contrail::GameModules;
using contrail::RewardedVideoScreen;
using State = RewardedVideoOverlay::State;
using Outcome = RewardedVideoOverlay::Outcome;

namespace {

// The game's own UI under the video: a button over the whole screen on a canvas sorted high,
// so any tap the video screen lets through lands on it.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Bridge", "components": [{"type": "Constant"}]},
  {"name": "RewardNode", "components": [{"type": "RewardNode"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "sortingOrder": 1000}], "children": [
    {"name": "Everywhere", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image"}, {"type": "Button"}]}]}
]})";

Vector2 CentreOf(const GameObject& g) { return RectTransform::GeometryOf(g).ScreenCenter(); }

class VideoScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveStore::Get().OpenMemory();
    auto owned = std::make_unique<DesktopHost>();
    host = owned.get();
    // With a 2 s video each 0.1 s frame adds 0.05 to the progress, which is where the expected
    // numbers below come from.
    host->videoSeconds = 2;
    // The raw pointer was taken first because owned is empty after the move. The host that was
    // there before is kept for TearDown to put back.
    previous = Host::Install(std::move(owned));
    modules = std::make_unique<GameModules>(engine, /*windowed=*/false);
    Load();
  }
  void TearDown() override {
    // The modules were built for the desktop host, so they go before that host is replaced.
    modules.reset();
    Host::Install(std::move(previous));
  }

  // Runs one frame before looking anything up. Each load builds a new button, so the listener is
  // added again, while paid and gameTaps keep counting across loads. A failing ASSERT leaves only
  // this function, not the test that called it.
  void Load() {
    ASSERT_TRUE(engine.scenes().LoadNowFromText(kLevel, "level.json"));
    engine.RunFrame(0.1f);
    ASSERT_TRUE(services::Constant::instance);
    engine.activeScene().FindPath("Canvas/Everywhere")->GetComponent<Button>()->AddListener([this] { ++gameTaps; });
  }
  // Adding a half rounds to the nearest whole frame, so a product slightly under a whole number
  // does not lose one: 1.2 s gives 12.5, cut to 12 frames.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) engine.RunFrame(0.1f);
  }
  // The frame run here already counts as playing time, so a test starts 0.1 s into the video.
  void Open() {
    services::Constant::instance->openVideo([this] { ++paid; });
    engine.RunFrame(0.1f);
  }

  // Looked up in the persistent scene at each call, which is why it still works after Load has
  // replaced the active scene. EXPECT is used because ASSERT cannot stand in a function that
  // returns a value.
  RewardedVideoScreen& screen() {
    GameObject* root = engine.persistentScene().FindPath(RewardedVideoScreen::kObjectName);
    EXPECT_NE(root, nullptr);
    return *root->GetComponent<RewardedVideoScreen>();
  }
  GameObject& Part(const std::string& path) {
    GameObject* g = engine.persistentScene().FindPath(std::string(RewardedVideoScreen::kObjectName) + "/Screen/Panel/" + path);
    EXPECT_NE(g, nullptr) << path;
    return *g;
  }
  std::string TextOf(const std::string& path) { return Part(path).GetComponent<Text>()->text; }
  float Progress() { return Part("Progress/Fill").GetComponent<Image>()->fillAmount; }
  float PlaneX() { return Part("Video/Plane").GetComponent<RectTransform>()->anchoredPosition.x; }
  float CloudX() { return Part("Video/Cloud").GetComponent<RectTransform>()->anchoredPosition.x; }

  Engine engine;
  DesktopHost* host = nullptr;
  std::unique_ptr<Host> previous;
  std::unique_ptr<GameModules> modules;
  int paid = 0;
  int gameTaps = 0;
};

// Does without the fixture, which would install the desktop host for both halves. Each half builds
// its own engine and modules after the host is settled, and the inner blocks destroy them before
// the host changes again.
TEST(VideoScreenSetUp, OnlyTheDesktopHostGetsTheScreen) {
  SaveStore::Get().OpenMemory();
  {
    Engine engine;
    GameModules modules(engine, false);
    EXPECT_EQ(engine.persistentScene().FindPath(RewardedVideoScreen::kObjectName), nullptr) << "the none host has no video";
  }
  auto previous = Host::Install(std::make_unique<DesktopHost>());
  {
    Engine engine;
    GameModules modules(engine, false);
    GameObject* root = engine.persistentScene().FindPath(RewardedVideoScreen::kObjectName);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder, RewardedVideoScreen::kSortingOrder);
    EXPECT_FALSE(root->GetComponent<RewardedVideoScreen>()->shown());
  }
  Host::Install(std::move(previous));
}

// Paused or not: the video runs on real time, so pausing the game must not stall it.
TEST_F(VideoScreen, ShownWhilePlayingAndWatchedToTheEndPaysOnceThenHides) {
  for (float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    engine.SetTimeScale(timeScale);
    // Both passes share one fixture, so the count from the first must not reach the second.
    paid = 0;
    EXPECT_FALSE(screen().shown());
    Open();
    ASSERT_TRUE(screen().shown());
    // The last canvas in the order is the video's, although the level's own canvas is sorted at
    // 1000.
    EXPECT_EQ(Canvas::ActiveInOrder().back()->gameObject().name(), RewardedVideoScreen::kObjectName);
    EXPECT_NEAR(Progress(), 0.05f, 1e-4f);
    EXPECT_EQ(TextOf("SecondsLeft"), "2 s");
    const float planeAtStart = PlaneX();
    const float cloudAtStart = CloudX();

    Run(1.0f);
    EXPECT_TRUE(screen().shown());
    // Open's frame and ten more make 1.1 s of 2 s, or 0.55. The 0.9 s remaining is shown as 1 s.
    EXPECT_NEAR(Progress(), 0.55f, 1e-4f);
    EXPECT_EQ(TextOf("SecondsLeft"), "1 s");
    EXPECT_GT(PlaneX(), planeAtStart + 100) << "the plane crosses the picture as the video plays";
    EXPECT_LT(CloudX(), cloudAtStart - 10) << "the clouds drift on real time";
    EXPECT_EQ(paid, 0);

    // Brings the total to 2.3 s, a few frames past the end.
    Run(1.2f);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(screen().shown());
    EXPECT_EQ(host->overlay().state(), State::Hidden) << "no end card is left behind";
    EXPECT_EQ(host->overlay().outcome(), Outcome::WatchedToEnd);
    // The reward event keeps its callback after running, so a second reward message would raise
    // paid to 2 during this time.
    Run(3.0f);
    EXPECT_EQ(paid, 1);
  }
}

TEST_F(VideoScreen, TapsStopAtTheScreenAndItsCloseButtonGivesTheVideoUp) {
  Open();
  Run(0.5f);
  EXPECT_TRUE(UiEvents::Click({5, 5})) << "the dimmed backdrop takes the tap";
  EXPECT_TRUE(UiEvents::Click(CentreOf(Part("Video"))));
  EXPECT_EQ(gameTaps, 0) << "nothing under the video is reached";
  EXPECT_EQ(host->overlay().state(), State::Playing);

  EXPECT_TRUE(UiEvents::Click(CentreOf(Part("Close"))));
  // The outcome is checked before another frame runs; the screen is given one frame to hide.
  EXPECT_EQ(host->overlay().outcome(), Outcome::Closed);
  engine.RunFrame(0.1f);
  EXPECT_FALSE(screen().shown());
  // Longer than the whole video, so one that was still running unseen would have paid by now.
  Run(3.0f);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(gameTaps, 0);

  // The same point as the first tap. Reaching the button now shows that the zero counts above were
  // due to the video screen and not to a dead button.
  UiEvents::Click({5, 5});
  EXPECT_EQ(gameTaps, 1) << "once the video is gone the game takes taps again";
}

TEST_F(VideoScreen, KeepsPlayingAcrossASceneLoadAndServesTheNextScene) {
  Open();
  Run(0.5f);
  const float before = Progress();
  // Replaces the scene 0.6 s into the video, bridge and button included.
  Load();
  ASSERT_TRUE(screen().shown());
  EXPECT_GT(Progress(), before) << "the same video plays on";
  Run(2.0f);
  EXPECT_FALSE(screen().shown());

  Open();
  EXPECT_TRUE(screen().shown());
  EXPECT_TRUE(UiEvents::Click({5, 5}));
  EXPECT_EQ(gameTaps, 0);
  Run(2.0f);
  // paid is not cleared between the two videos. A total of 1 therefore means the first, whose
  // scene was replaced before it ended, added nothing.
  EXPECT_EQ(paid, 1) << "the new scene's request is paid";
}

TEST_F(VideoScreen, TextsFollowTheStoredLanguageAtEachShowing) {
  struct Case {
    const char* lang;
    const char* title;
    const char* close;
    const char* seconds;
  };
  // Serves as a row of its own, with an empty language, and as the source of the English texts for
  // the other rows.
  const Case english{"", "Rewarded video", "Close", "2 s"};
  // Only the exact value zh selects Chinese; an empty value, ZH and zh-CN all give English.
  for (const Case& c : {Case{"zh", "奖励视频", "关闭", "2 秒"}, Case{"en", english.title, english.close, english.seconds},
                        english, Case{"ZH", english.title, english.close, english.seconds},
                        Case{"zh-CN", english.title, english.close, english.seconds}}) {
    SCOPED_TRACE(c.lang);
    SaveStore::Get().SetString("lang", c.lang);
    Open();
    EXPECT_EQ(TextOf("Title"), c.title);
    EXPECT_EQ(TextOf("Close/Label"), c.close);
    EXPECT_EQ(TextOf("SecondsLeft"), c.seconds);
    // Ends this showing, so that the next Open starts a new one and reads the language again.
    screen().Close();
    engine.RunFrame(0.1f);
    ASSERT_FALSE(screen().shown());
  }
}

}  // namespace
