#include "progress/levelOneInfoGuide.h"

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
#include "platform/ui/Text.h"

namespace progress {
namespace {

// The guide, its panel and the hand, whose states name the control it points at.
constexpr const char* kScene = R"({"objects": [
  {"name": "Guide", "components": [{"type": "levelOneInfoGuide", "imagePointingTutorial": "Hand",
    "_instructionPanel": "Panel", "_infoText": "Panel/Text"}]},
  {"name": "Panel", "active": false, "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
  {"name": "Hand", "components": [{"type": "Animator",
    "parameters": ["throttle", "joystick", "break", "speed", "camera"],
    "states": [{"name": "Throttle"}, {"name": "Joystick"}, {"name": "Brake"}, {"name": "Speed"},
               {"name": "Camera"}, {"name": "Pause"}],
    "transitions": [{"from": "Throttle", "to": "Joystick", "parameter": "throttle"},
                    {"from": "Joystick", "to": "Brake", "parameter": "joystick"},
                    {"from": "Brake", "to": "Speed", "parameter": "break"},
                    {"from": "Speed", "to": "Camera", "parameter": "speed"},
                    {"from": "Camera", "to": "Pause", "parameter": "camera"}]}]}
]})";

constexpr float kFrame = 1.0f / 64.0f;

struct Event {
  float at;  // seconds after the guide started
  bool shown;
  std::string text;
  std::string hand;  // the hand's state; empty once it is hidden
};

std::string Describe(const std::vector<Event>& events) {
  std::ostringstream out;
  for (const Event& e : events)
    out << "  " << e.at << (e.shown ? " shown " : " hidden ") << '"' << e.text << "\" hand " << e.hand << "\n";
  return out.str();
}

class LevelOneInfoGuideTest : public ::testing::Test {
 protected:
  void Load(const std::string& scene = kScene) {
    platform::SaveStore::Get().OpenMemory();
    platform::LogCapture log;
    ASSERT_TRUE(engine.scenes().LoadNowFromText(scene, "guide.json", "SceneGamePlayLevels"));
    ASSERT_EQ(log.Text(), "");
  }
  platform::GameObject& Object(const char* path) { return *engine.activeScene().FindPath(path); }

  void Run(float seconds) {
    const float end = elapsed + seconds;
    while (elapsed < end) {
      engine.RunFrame(kFrame);
      elapsed += kFrame;
      Record();
    }
  }
  // Notes every change of the panel, its text or the hand's visibility; the hand's state is read
  // a frame later, when its animator has taken the transition the step asked for.
  void Record() {
    auto* animator = Object("Hand").GetComponent<platform::Animator>();
    const std::string hand = Object("Hand").activeSelf() && animator->currentState() ? animator->currentState()->name : "";
    if (pendingHand) {
      events.back().hand = hand;
      pendingHand = false;
    }
    const Event now{elapsed, Object("Panel").activeSelf(), Object("Panel/Text").GetComponent<platform::Text>()->text, hand};
    if (events.empty() || events.back().shown != now.shown || events.back().text != now.text ||
        events.back().hand.empty() != now.hand.empty()) {
      events.push_back(now);
      pendingHand = true;
    }
  }

  platform::Engine engine;
  float elapsed = 0;
  std::vector<Event> events;
  bool pendingHand = false;
};

// Each step moves the hand on to the control its text names and opens the panel a second later
// for a few seconds; the camera step's text stays up 7 s and the hand goes with the last step.
TEST_F(LevelOneInfoGuideTest, StepsInOrderWithTheHandOnTheControlTheTextNames) {
  Load();
  Run(60);
  const std::string joystick = "It's JoyStick, You can Move Airplane Up/Down and Move Towards Left/Right";
  const std::string brake = "It's Break, to Slow Down if it's out of control";
  const std::string speed = "It's Speed Up/Down Airplane";
  const std::string camera = "It's for different Camera View of Airplane";
  const std::string pause = "It's Pause Button for Game Pause";
  const std::vector<Event> expected{
      {kFrame, false, "", "Throttle"},
      {7, false, joystick, "Joystick"}, {8, true, joystick, "Joystick"},
      // The brake step opens the panel at once, but the joystick text's closing falls due in
      // the same instant; a second later it opens again.
      {15, false, brake, "Brake"},      {16, true, brake, "Brake"},       {23, false, brake, "Brake"},
      {25, false, speed, "Speed"},      {26, true, speed, "Speed"},       {33, false, speed, "Speed"},
      {35, false, camera, "Camera"},    {36, true, camera, "Camera"},     {43, false, camera, "Camera"},
      {50, false, pause, "Pause"},      {51, true, pause, "Pause"},
      {55, true, pause, ""},            {58, false, pause, ""}};
  bool same = events.size() == expected.size();
  for (std::size_t i = 0; same && i < expected.size(); ++i) {
    same = std::fabs(events[i].at - expected[i].at) <= 2 * kFrame && events[i].shown == expected[i].shown &&
           events[i].text == expected[i].text && events[i].hand == expected[i].hand;
  }
  EXPECT_TRUE(same) << "expected\n" << Describe(expected) << "got\n" << Describe(events);
}

TEST_F(LevelOneInfoGuideTest, AHandWithoutAnimationSkipsTheTour) {
  Load(R"({"objects": [
    {"name": "Guide", "components": [{"type": "levelOneInfoGuide", "imagePointingTutorial": "Hand",
      "_instructionPanel": "Panel", "_infoText": "Panel/Text"}]},
    {"name": "Panel", "active": false, "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
    {"name": "Hand", "components": [{"type": "Image"}]}]})");
  for (int i = 0; i < 64 * 60; ++i) engine.RunFrame(kFrame);
  EXPECT_FALSE(Object("Panel").activeSelf());
  EXPECT_EQ(Object("Panel/Text").GetComponent<platform::Text>()->text, "");
  EXPECT_TRUE(Object("Hand").activeSelf());
}

}  // namespace
}  // namespace progress
