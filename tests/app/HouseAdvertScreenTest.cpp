// The desktop advertising layer: the placement flags the game raises become a house advert that
// is shown once per raise, may be skipped after a moment by tap, key or gamepad, and lets
// nothing through to the game while it is up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameModules.h"
#include "app/HouseAdvertScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/host/DesktopHost.h"
#include "platform/input/Input.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"
#include "services/Constant.h"

using namespace platform;
using contrail::GameModules;
using contrail::HouseAdvertScreen;

namespace {

// The game under the advert: a button over the whole screen that Escape also presses.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Bridge", "components": [{"type": "Constant"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "sortingOrder": 1000}], "children": [
    {"name": "Everywhere", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image"}, {"type": "Button"}, {"type": "KeyBinding", "key": "Escape"}]}]}
]})";

// Runs the real modules with no window: engine, in-memory store and a desktop host whose timings
// are set to small, known values. A test raises a flag in the store, runs frames of 0.1 s, then
// looks at the advert object in the persistent scene and at gameTaps, which counts what got
// through to the level's full-screen button.
class AdvertScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveStore::Get().OpenMemory();
    auto owned = std::make_unique<DesktopHost>();
    // The raw pointer is taken before ownership moves to Host::Install, so the tests can still
    // read the advert counts of the installed host.
    host = owned.get();
    host->videoSeconds = 2;
    host->advert().minimumGap = 20;
    previous = Host::Install(std::move(owned));
    // Made after the desktop host is installed, because the modules set up the advert object only
    // when they find that host; the last test shows the other case.
    modules = std::make_unique<GameModules>(engine, /*windowed=*/false);
    ASSERT_TRUE(engine.scenes().LoadNowFromText(kLevel, "level.json"));
    engine.RunFrame(0.1f);
    engine.activeScene().FindPath("Canvas/Everywhere")->GetComponent<Button>()->AddListener([this] { ++gameTaps; });
  }
  void TearDown() override {
    // The modules go first, while the host they were made with is still installed.
    modules.reset();
    Host::Install(std::move(previous));
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 2.1 s gives 21 frames even if the float product
    // lands just under 21.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) engine.RunFrame(0.1f);
  }
  void Raise(const char* flag) {
    SaveStore::Get().SetInt(flag, 1);
    // The flag is only a value in the store until a frame runs, so on return it has already been
    // taken.
    engine.RunFrame(0.1f);
  }
  void Press(KeyCode key) {
    // Down and up each get a frame of their own, and the key is up again for the next press.
    Input::FeedKey(key, true);
    engine.RunFrame(0.1f);
    Input::FeedKey(key, false);
    engine.RunFrame(0.1f);
  }
  HouseAdvertScreen& screen() {
    return *engine.persistentScene().FindPath(HouseAdvertScreen::kObjectName)->GetComponent<HouseAdvertScreen>();
  }
  GameObject& Part(const std::string& path) {
    GameObject* g = engine.persistentScene().FindPath(std::string(HouseAdvertScreen::kObjectName) + "/Screen/Panel/" + path);
    EXPECT_NE(g, nullptr) << path;
    return *g;
  }
  std::string TextOf(const std::string& path) { return Part(path).GetComponent<Text>()->text; }

  Engine engine;
  DesktopHost* host = nullptr;
  std::unique_ptr<Host> previous;
  std::unique_ptr<GameModules> modules;
  int gameTaps = 0;
};

TEST_F(AdvertScreen, OneRaiseIsOneAdvertSkippableAfterAMoment) {
  EXPECT_FALSE(screen().shown());
  // The pause button raises two placements at once: one advert.
  SaveStore::Get().SetInt("adss_pause", 1);
  // Both flags are set before a single frame runs. Two calls of Raise would run a frame between
  // them and would not test the shared raise.
  SaveStore::Get().SetInt("adss_clear", 1);
  engine.RunFrame(0.1f);
  ASSERT_TRUE(screen().shown());
  EXPECT_EQ(SaveStore::Get().GetInt("adss_pause"), 0);
  EXPECT_EQ(SaveStore::Get().GetInt("adss_clear"), 0);
  EXPECT_EQ(host->advert().shownCount(), 1);
  EXPECT_EQ(TextOf("Skip/Label"), "Skip in 2 s");

  // The level's button covers this corner too, so without the backdrop the tap would count in
  // gameTaps.
  EXPECT_TRUE(UiEvents::Click({5, 5})) << "the backdrop takes the tap";
  EXPECT_TRUE(UiEvents::Click(RectTransform::GeometryOf(Part("Skip")).ScreenCenter()));
  engine.RunFrame(0.1f);
  EXPECT_TRUE(screen().shown()) << "not yet skippable";
  // Only three frames, 0.3 s, pass between the advert coming up and the check after this press,
  // well inside the 2 s wait.
  Press(KeyCode::Escape);
  EXPECT_TRUE(screen().shown());
  EXPECT_EQ(gameTaps, 0) << "neither the taps nor the key reached the game";

  Run(2.0f);
  EXPECT_EQ(TextOf("Skip/Label"), "Skip");
  Press(KeyCode::Escape);
  EXPECT_FALSE(screen().shown());
  EXPECT_EQ(gameTaps, 0) << "the key that skipped the advert is not also the game's back key";
  // Longer than the 20 s minimum gap, so a flag left standing would have had time to bring up a
  // second advert.
  Run(30);
  EXPECT_FALSE(screen().shown()) << "a flag taken is not shown again";
  EXPECT_EQ(host->advert().shownCount(), 1);
  // The same key now counts, which proves that the earlier zeros came from the advert and not from
  // a dead key binding.
  Press(KeyCode::Escape);
  EXPECT_EQ(gameTaps, 1) << "with the advert gone the game has its keys back";
}

TEST_F(AdvertScreen, TheAdvertsTakeTurnsAndAreSkippedByTapOrGamepad) {
  Raise("adss_gameover");
  EXPECT_EQ(screen().advertShown(), 0);
  Run(2.1f);
  EXPECT_TRUE(UiEvents::Click(RectTransform::GeometryOf(Part("Skip")).ScreenCenter()));
  engine.RunFrame(0.1f);
  EXPECT_FALSE(screen().shown());

  // Raised a few frames after the skip, inside the 20 s gap. The flag is cleared although nothing
  // is shown, so the advert is not merely put off.
  Raise("adss_clear");
  EXPECT_FALSE(screen().shown()) << "too soon after the last advert: the raise is dropped";
  EXPECT_EQ(SaveStore::Get().GetInt("adss_clear"), 0);

  Run(20);
  SaveStore::Get().SetString("lang", "zh");
  Raise("adss_rewardVideo");
  ASSERT_TRUE(screen().shown());
  // The dropped raise did not use up a turn: the advert after number 0 is number 1.
  EXPECT_EQ(screen().advertShown(), 1);
  EXPECT_EQ(TextOf("Headline"), "穿过圆环，赢下比赛");
  EXPECT_EQ(TextOf("Skip/Label"), "2 秒后可跳过");
  Run(2.1f);
  Input::PressButton("Gamepad A");
  engine.RunFrame(0.1f);
  engine.RunFrame(0.1f);
  Input::ReleaseButton("Gamepad A");
  EXPECT_FALSE(screen().shown());
}

TEST_F(AdvertScreen, NoAdvertOverARewardedVideo) {
  // The video lasts the 2 s given to the host in SetUp, so the raise on the next line falls while
  // it is running.
  services::Constant::instance->openVideo([] {});
  Raise("adss_clear");
  EXPECT_FALSE(screen().shown());
  EXPECT_EQ(SaveStore::Get().GetInt("adss_clear"), 0) << "taken all the same: one raise, at most one advert";
  // Runs past the end of the video, to show that the advert does not come up late.
  Run(3);
  EXPECT_FALSE(screen().shown());
}

// Outside the fixture, so no desktop host is installed here. The flag must stay at 1, since no
// layer is there to take it.
TEST(AdvertLayerSetUp, WithoutTheDesktopHostTheFlagsAreLeftAlone) {
  SaveStore::Get().OpenMemory();
  Engine engine;
  GameModules modules(engine, false);
  EXPECT_EQ(engine.persistentScene().FindPath(HouseAdvertScreen::kObjectName), nullptr);
  SaveStore::Get().SetInt("adss_clear", 1);
  engine.RunFrame(0.1f);
  EXPECT_EQ(SaveStore::Get().GetInt("adss_clear"), 1);
}

}  // namespace
