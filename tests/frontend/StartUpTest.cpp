// From launch to the menu: the health notice by channel, the loader, the menu's first-run hints,
// the privacy notice and the screen-state reports to the host.
#include <sys/wait.h>

#include <cstdlib>
#include <memory>

#include "platform/host/DesktopHost.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/LocalizationManager.h"
#include "tests/frontend/MenuTestScene.h"

namespace frontend {
namespace {

// Runs the start-up path on the real scenes: each test seeds the store and host, opens a scene
// with Open or OpenMenu, drives it by taps and frames, then checks the active scene, the panels
// and the saved values. The store outlives a scene load, so opening the menu again shows what was
// remembered. Seeds have to be in place before the scene opens, since its first frame runs inside
// Open. The first test is apart from this and needs no engine.
class StartUpTest : public test::MenuTestScene {};

// Uses plain TEST because it only runs a script from the source root. The quotes around the
// directory keep a path with spaces in one piece for the shell.
TEST(MenuGenerator, CommittedScenesAreWhatTheGeneratorWrites) {
  const std::string command = std::string("cd '") + CONTRAIL_SOURCE_DIR + "' && python3 tools/menugen/generate.py --check";
  const int status = std::system(command.c_str());
  // A result of -1 means no child process could be started, so there is no exit status to decode
  // below.
  ASSERT_NE(status, -1);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the start-up or menu scenes differ from a fresh run of tools/menugen/generate.py";
}

TEST_F(StartUpTest, HealthNoticeFollowsTheChannel) {
  struct Case {
    const char* channel;  // nullptr: no host (test mode, channel "none")
    bool notice, ov, hwiaa;
    const char* lang;
  };
  // The case without a host has to come first: UseHost leaves its host installed until TearDown,
  // so a later null case would still see the previous channel.
  for (const Case& c : {Case{nullptr, false, false, false, "zh"}, Case{"overseas", false, false, false, "en"},
                        Case{"hwedu", false, false, false, "zh"}, Case{"oppo", true, true, false, "zh"},
                        Case{"vivo", true, true, false, "zh"}, Case{"hwiaa", true, false, true, "zh"},
                        Case{"hw", true, false, false, "zh"}}) {
    SCOPED_TRACE(c.channel ? c.channel : "none");
    if (c.channel) UseHost(std::make_unique<platform::DesktopHost>(c.channel));
    // Seeds the opposite of the expected language, so the check passes only if the scene writes
    // it: "overseas" starts from "zh" and must end at "en".
    store().SetString("lang", c.lang[0] == 'e' ? "zh" : "en");  // the player switched before
    Open("health");
    EXPECT_EQ(store().GetString("lang"), c.lang);
    EXPECT_EQ(progress::LocalizationManager::GetInstance().language, c.lang);
    if (!c.notice) {
      Frame();  // the loader comes at once
      EXPECT_EQ(engine.activeScene().name(), "Loading_Start");
      RunUntilScene("SceneMenu");  // no load may be left pending for the next case
      continue;
    }
    EXPECT_TRUE(Shown("Canvas/HealthNotice"));
    EXPECT_EQ(Shown("Canvas/HealthNotice/ov"), c.ov);
    EXPECT_EQ(Shown("Canvas/HealthNotice/hwiaa"), c.hwiaa);
    // The two runs bracket the change: still on the notice after 2.9 seconds, on the loader after
    // 3.1.
    Run(2.9f);
    EXPECT_EQ(engine.activeScene().name(), "health");
    Run(0.2f);
    EXPECT_EQ(engine.activeScene().name(), "Loading_Start");
    RunUntilScene("SceneMenu");
  }
}

TEST_F(StartUpTest, TheLoaderCountsUpToTheMenu) {
  Open("Loading_Start");
  EXPECT_EQ(Object("Canvas/LoadingText").GetComponent<platform::Text>()->text, "0%");
  float last = 0;
  bool grew = false;
  // The fill is read before each frame while the loader is still active, because its objects are
  // gone once the menu replaces it. The 200-frame cap turns a stuck loader into a failure at the
  // last check.
  for (int i = 0; i < 200 && engine.activeScene().name() == "Loading_Start"; ++i) {
    const float fill = Object("Canvas/LoadingBar/Fill").GetComponent<platform::Image>()->fillAmount;
    EXPECT_GE(fill, last);
    grew = grew || fill > last;
    last = fill;
    Frame();
  }
  // The loop accepts equal values, so a bar that never moved would pass without this.
  EXPECT_TRUE(grew);
  EXPECT_EQ(engine.activeScene().name(), "SceneMenu");
}

TEST_F(StartUpTest, HintsStayUntilTheirActionIsDone) {
  // The order matters: hints[i] belongs to the key "tutorial" + (i + 1). Shown would also require
  // the enclosing panel to be open, hence Active for the hints in closed panels.
  const char* hints[] = {"Canvas/MainMenu/HintHangar", "Canvas/PanelHangar/HintUseCraft", "Canvas/PanelModes/HintStory",
                         "Canvas/PanelStory/HintLevel1"};
  store().SetInt("start", 2);
  OpenMenu();
  for (const char* hint : hints) EXPECT_TRUE(Active(hint)) << hint;
  Tap("Canvas/MainMenu/ButtonPlay");
  EXPECT_EQ(store().GetInt("tutorial1"), 1);
  Tap("Canvas/PanelHangar/ButtonBack");  // the main panel is shown again: its hints refresh
  EXPECT_FALSE(Active(hints[0]));
  EXPECT_TRUE(Active(hints[1]));

  store().SetInt("tutorial2", 1);
  store().SetInt("tutorial3", 1);
  store().SetInt("tutorial4", -1);  // never written by the game: left as the scene has it
  OpenMenu();
  // The first hint stays hidden because tutorial1 is still 1 from the earlier tap on Play.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Active(hints[i])) << hints[i];
  EXPECT_TRUE(Active(hints[3]));
}

TEST_F(StartUpTest, PrivacyNoticeUntilAgreed) {
  store().SetInt("start", 2);
  OpenMenu();
  EXPECT_TRUE(Shown("Canvas/PanelPrivacy"));
  Tap("Canvas/PanelPrivacy/Notice/ButtonAgree");
  EXPECT_FALSE(Shown("Canvas/PanelPrivacy"));
  EXPECT_EQ(store().GetInt("ShowPrivacyPanel"), 1);
  // Loads the scene afresh with the same store, so the notice stays away because of the saved
  // value and not because the old panel was closed.
  OpenMenu();
  EXPECT_FALSE(Shown("Canvas/PanelPrivacy"));

  // The copy in the settings.
  Tap("Canvas/MainMenu/ButtonSettings");
  Tap("Canvas/PanelSettings/ButtonPrivacy");
  EXPECT_TRUE(Shown("Canvas/PanelPrivacySetting"));
  Tap("Canvas/PanelPrivacySetting/Notice/ButtonClose");
  EXPECT_FALSE(Shown("Canvas/PanelPrivacySetting"));
}

TEST_F(StartUpTest, TheWheelReportsItsScreenToTheHost) {
  // The host is owned by the platform once installed; this reference stays valid because the test
  // installs no other.
  auto& host = UseHost(std::make_unique<platform::DesktopHost>());
  store().SetInt("start", 2);
  store().SetInt("ShowPrivacyPanel", 1);
  OpenMenu();
  Tap("Canvas/MainMenu/ButtonWheel");
  EXPECT_EQ(host.lastState(), 8);
  // Called directly on the component, so the report of 1 is tied to ShowCanvas itself and not to a
  // button.
  Object("MenuController").GetComponent<MainMenu>()->ShowCanvas();
  EXPECT_EQ(host.lastState(), 1);
}

}  // namespace
}  // namespace frontend
