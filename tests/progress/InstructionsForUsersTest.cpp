/*
 * Plays the briefing and the timed hints of instructionsForUsers against a scene loaded from text,
 * one fixed frame at a time. Start stores level, language and control scheme before loading,
 * because the component reads them to choose its texts. Accept imitates the accepted briefing by
 * raising BriefingFlag and re-enabling the screen layer, which starts the hints. Run then steps
 * the engine while Record logs each change of the panel, and ExpectTimeline compares that log with
 * the expected one. Start must come before Accept, and Accept before Run, since Accept resets the
 * clock and the log.
 */
#include "progress/instructionsForUsers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/BriefingFlag.h"

namespace progress {
namespace {

// The briefing panel's labels, and the hints inside the screen layer that the intro re-enables
// when the briefing is accepted.
constexpr const char* kScene = R"({"objects": [
  {"name": "Briefing", "children": [
    {"name": "Info", "components": [{"type": "Text", "text": "authored"}]},
    {"name": "Star3", "components": [{"type": "Text", "text": "authored"}]},
    {"name": "Star2", "components": [{"type": "Text", "text": "authored"}]}]},
  {"name": "screenScenData", "children": [
    {"name": "Hints", "components": [{"type": "instructionsForUsers",
      "_textinfoAboutLevel": "Briefing/Info", "_textTime_3Stars": "Briefing/Star3", "_textTime_2Stars": "Briefing/Star2",
      "panelInstructions": "screenScenData/Panel", "_instruction_Text": "screenScenData/Panel/Text",
      "imagePointingTutorial": "screenScenData/Hand"}]},
    {"name": "Panel", "active": false, "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
    {"name": "Hand", "components": [{"type": "Image"},
      {"type": "Animator", "parameters": ["throttle", "joystick", "break", "speed", "camera"]}]}]}
]})";

// 1/64 is exact in binary, so adding it up frame by frame gathers no rounding error in elapsed
// over these short runs.
constexpr float kFrame = 1.0f / 64.0f;

// One change of the instruction panel. Text is kept for hidden states too, because a new hint may
// be written before the panel opens.
struct Event {
  float at;  // seconds after the briefing was accepted
  bool shown;
  std::string text;
};

std::string Describe(const std::vector<Event>& events) {
  std::ostringstream out;
  for (const Event& e : events) out << "  " << e.at << (e.shown ? " shown " : " hidden ") << '"' << e.text << "\"\n";
  return out.str();
}

class InstructionsForUsersTest : public ::testing::Test {
 protected:
  void Start(int level, const char* lang = "en", int controls = 2) {
    // The flag is static and may still be up from an earlier Accept, so each start lowers it
    // before the scene loads.
    BriefingFlag::infoOfFadeAcceptCross = false;
    platform::SaveStore::Get().OpenMemory();
    platform::SaveStore::Get().SetInt("LevelNoOpen", level);
    platform::SaveStore::Get().SetString("lang", lang);
    platform::SaveStore::Get().SetInt("ChooseControls", controls);
    // Loading must not log anything; a message here fails the test before any hint is examined.
    platform::LogCapture log;
    ASSERT_TRUE(engine.scenes().LoadNowFromText(kScene, "hints.json", "SceneGamePlayLevels"));
    ASSERT_EQ(log.Text(), "");
    engine.RunFrame(kFrame);
  }

  platform::GameObject& Object(const char* path) { return *engine.activeScene().FindPath(path); }
  std::string Label(const char* path) { return Object(path).GetComponent<platform::Text>()->text; }
  bool PanelShown() { return Object("screenScenData/Panel").activeSelf(); }

  // What the intro does on acceptance: raise the flag and re-enable the screen layer; the flag
  // drops again after a second.
  void Accept() {
    // The flag has to be up before the layer is enabled again, because the component looks at it
    // when it is enabled. Switching the layer off first is what makes the second call a real
    // enable.
    BriefingFlag::infoOfFadeAcceptCross = true;
    Object("screenScenData").SetActive(false);
    Object("screenScenData").SetActive(true);
    elapsed = 0;
    events.clear();
    // Logs the state at time 0, so every timeline opens with an entry for the panel before any
    // hint is shown.
    Record();
  }

  // Runs frames and notes every change of the instruction panel.
  void Run(float seconds) {
    const float end = elapsed + seconds;
    while (elapsed < end) {
      engine.RunFrame(kFrame);
      elapsed += kFrame;
      // The flag drops after the first frame that reaches 1 s, so that frame still ran with it
      // raised.
      if (elapsed >= 1.0f) BriefingFlag::infoOfFadeAcceptCross = false;
      Record();
    }
  }

  void Record() {
    const Event now{elapsed, PanelShown(), Label("screenScenData/Panel/Text")};
    // A state is stored only when it differs from the last one. If the panel hides and its text
    // changes in the same frame, that gives one event; a change undone within a frame leaves none.
    if (events.empty() || events.back().shown != now.shown || events.back().text != now.text) events.push_back(now);
  }

  void ExpectTimeline(const std::vector<Event>& expected) {
    // A difference in length ends the comparison before the loop, which keeps both indexes in
    // range.
    bool same = events.size() == expected.size();
    for (std::size_t i = 0; same && i < expected.size(); ++i) {
      // Two frames, about 0.031 s, are allowed on each time, because a step takes effect only on a
      // frame boundary; the visibility and the text must match exactly.
      same = std::fabs(events[i].at - expected[i].at) <= 2 * kFrame && events[i].shown == expected[i].shown &&
             events[i].text == expected[i].text;
    }
    EXPECT_TRUE(same) << "expected\n" << Describe(expected) << "got\n" << Describe(events);
  }

  platform::Engine engine;
  float elapsed = 0;
  std::vector<Event> events;
};

TEST_F(InstructionsForUsersTest, BriefingIsChineseOnlyForZhExactly) {
  struct Case {
    const char* lang;
    const char* star3;
    const char* star2;
    const char* info;
  };
  const char* english = "Race Competition between you and one other pilot try to hit the finish line first, follow the Arrow and pointer on screen. ";
  // The empty string and upper-case ZH both fall back to English, since only the exact code zh
  // selects Chinese.
  const Case cases[] = {
      {"zh", "在 0:30 内完成此关卡", "在 0:50 内完成此关卡", "你和另一名飞行员之间的比赛。试着先到达终点线，跟随屏幕上的箭头和指针。"},
      {"en", "Complete this level with in 0:30 seconds", "Complete this level with in 0:50 seconds", english},
      {"", "Complete this level with in 0:30 seconds", "Complete this level with in 0:50 seconds", english},
      {"ZH", "Complete this level with in 0:30 seconds", "Complete this level with in 0:50 seconds", english},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("lang \"") + c.lang + "\"");
    Start(3, c.lang);
    EXPECT_EQ(Label("Briefing/Star3"), c.star3);
    EXPECT_EQ(Label("Briefing/Star2"), c.star2);
    EXPECT_EQ(Label("Briefing/Info"), c.info);
    // The pointing hand is hidden outside the level 1 tour, even before the briefing is accepted.
    EXPECT_FALSE(Object("screenScenData/Hand").activeSelf());
  }
}

TEST_F(InstructionsForUsersTest, Level2ShowsItsStuntHintAfterTheFirstOne) {
  Start(2);
  Accept();
  Run(40);
  // The second hint is written at 25 s while the panel is still hidden and opens at 26 s, so the
  // text change is an event of its own.
  ExpectTimeline({{0, false, "Get ready for take off.."},
                  {10, true, "Get ready for take off.."},
                  {13, false, "Get ready for take off.."},
                  {25, false, "Perform stunts.."},
                  {26, true, "Perform stunts.."},
                  {35, false, "Perform stunts.."}});
}

TEST_F(InstructionsForUsersTest, Level5OpensTheFireHintTwice) {
  Start(5, "zh");
  Accept();
  Run(30);
  // The same text is shown from 3 to 10 s and again from 13 to 22 s, so these events differ only
  // in visibility.
  ExpectTimeline({{0, false, "你需要在事发地点救火！."},
                  {3, true, "你需要在事发地点救火！."},
                  {10, false, "你需要在事发地点救火！."},
                  {13, true, "你需要在事发地点救火！."},
                  {22, false, "你需要在事发地点救火！."}});
}

TEST_F(InstructionsForUsersTest, RescueLevelsFollowTheFireHintWithTheRingHint) {
  for (int level = 19; level <= 22; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    Start(level);
    Accept();
    Run(30);
    const char* fire = "You need to extanguish fire there at the place of incident!.";
    const char* ring = "Fly through the ring to get water..";
    // The ring text replaces the fire text at 12 s, one second before the panel reopens. All four
    // levels share this schedule.
    ExpectTimeline({{0, false, fire}, {3, true, fire}, {10, false, fire}, {12, false, ring}, {13, true, ring}, {22, false, ring}});
  }
  // The Chinese run stops at 14 s, one second after the ring hint has opened.
  Start(21, "zh");
  Accept();
  Run(14);
  EXPECT_EQ(Label("screenScenData/Panel/Text"), "飞过环去取水。。");
}

TEST_F(InstructionsForUsersTest, OnlyTheEnableWhileTheFlagIsUpStartsHints) {
  Start(15);
  // The same off and on as in Accept, but with the flag down, so no hint may be scheduled.
  Object("screenScenData").SetActive(false);
  Object("screenScenData").SetActive(true);
  Run(20);
  EXPECT_EQ(Label("screenScenData/Panel/Text"), "");
  EXPECT_FALSE(PanelShown());

  Accept();
  Run(20);
  // The three events are the text written while hidden, the panel opening and the panel closing.
  ASSERT_EQ(events.size(), 3u) << Describe(events);
  // Re-enabled after the flag has dropped: nothing new is scheduled.
  Object("screenScenData").SetActive(false);
  Object("screenScenData").SetActive(true);
  const std::size_t before = events.size();
  Run(20);
  EXPECT_EQ(events.size(), before) << Describe(events);
}

TEST_F(InstructionsForUsersTest, LevelOutsideTheCatalogueLeavesEverythingAsAuthored) {
  // The two numbers lie just outside the catalogue's range of 1 to 40. The labels keep their text
  // from the scene, and the panel never changes after the initial entry.
  for (int level : {0, 41}) {
    Start(level);
    Accept();
    Run(30);
    EXPECT_EQ(Label("Briefing/Info"), "authored");
    EXPECT_EQ(Label("Briefing/Star3"), "authored");
    ExpectTimeline({{0, false, ""}});
  }
}

TEST_F(InstructionsForUsersTest, Level1ToursTheControlsWithTheJoystickScheme) {
  Start(1);
  // On level 1 the hand is visible before acceptance, hidden a second after it and back at 6 s,
  // when the throttle step opens.
  EXPECT_TRUE(Object("screenScenData/Hand").activeSelf());
  Accept();
  Run(1);
  EXPECT_FALSE(Object("screenScenData/Hand").activeSelf());
  Run(5);
  EXPECT_TRUE(Object("screenScenData/Hand").activeSelf());
  Run(60);
  // Most steps write their text a second before the panel opens. Where one step ends as the next
  // begins, as at 13 and 21 s, hiding and new text fall into one event; the gap from 29 to 31 s
  // gives two.
  ExpectTimeline({{0, false, ""},
                  {0.3f, false, "Here are some useful instructions for you.."},
                  {0.5f, true, "Here are some useful instructions for you.."},
                  {4.3f, false, "Here are some useful instructions for you.."},
                  {5, false, "Use throttle, to speed Up or slow down your airplane.."},
                  {6, true, "Use throttle, to speed Up or slow down your airplane.."},
                  {13, false, "Use joyStick,to move airplane Up/Down and Left/Right.."},
                  {14, true, "Use joyStick,to move airplane Up/Down and Left/Right.."},
                  {21, false, "Use brakes, to control the airplane.."},
                  {22, true, "Use brakes, to control the airplane.."},
                  {29, false, "Use brakes, to control the airplane.."},
                  {31, false, "Use this button to double the speed.."},
                  {32, true, "Use this button to double the speed.."},
                  {39, false, "Use this button to double the speed.."},
                  {40, false, "Use this button to change camera view.."},
                  {41, true, "Use this button to change camera view.."},
                  {48, false, "Use this button to change camera view.."},
                  {50, false, "Use pause button for game pause.."},
                  {51, true, "Use pause button for game pause.."},
                  {58, false, "Use pause button for game pause.."}});
  EXPECT_FALSE(Object("screenScenData/Hand").activeSelf());
  auto* hand = Object("screenScenData/Hand").GetComponent<platform::Animator>();
  // Each step leaves its animator parameter on, so all five are still true when the tour is over.
  for (const char* parameter : {"throttle", "joystick", "break", "speed", "camera"}) EXPECT_TRUE(hand->GetBool(parameter)) << parameter;
}

TEST_F(InstructionsForUsersTest, WithoutAJoystickOnScreenTheJoystickStepOnlyFlashes) {
  // Control scheme 0 is the one without a joystick on screen; the other tests use Start's default
  // of 2.
  Start(1, "zh", 0);
  Accept();
  Run(13.5f);
  auto* image = Object("screenScenData/Hand").GetComponent<platform::Image>();
  // The hand's image is fully transparent during this step, although its object is not checked for
  // being inactive.
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  // After 13.5 s the last event is the panel closing again, and the one before it is the opening.
  const Event& flash = events.back();
  EXPECT_EQ(flash.text, "这是操纵杆，您可以上下移动飞机并向左/向右移动。。");
  EXPECT_FALSE(flash.shown);
  ASSERT_GE(events.size(), 2u);
  const Event& shown = events[events.size() - 2];
  EXPECT_TRUE(shown.shown);
  // 0.02 s is a little more than one frame of 0.0156 s, so the measured gap is a whole number of
  // frames and needs the tolerance.
  EXPECT_NEAR(flash.at - shown.at, 0.02f, 2 * kFrame);

  // At 21.5 s the tour has reached the brakes step, and the image must be opaque again for the
  // rest of the steps.
  Run(8);
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  EXPECT_EQ(Label("screenScenData/Panel/Text"), "使用刹车来控制飞机。。");
}

}  // namespace
}  // namespace progress
