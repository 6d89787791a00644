/*
 * Tests the runner for scenario scripts, which play input into an engine and check what comes of
 * it. Load parses the whole text and refuses malformed lines; after that Step is called once
 * before each engine frame until it stops returning Running. Commands on the store, the inputs and
 * the scenes act on the real platform code, while those that need the user interface go through
 * hooks, replaced here by a fake. The fixture opens an in-memory store for each test, so keys not
 * yet written read as zero.
 */
#include <gtest/gtest.h>

#include "app/ScenarioScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/store/SaveStore.h"

using contrail::ScenarioScript;
using contrail::ScriptFlags;
using contrail::ScriptHooks;

namespace {

// Stands in for the user interface: taps are recorded, not carried out, and every label reads the
// same text whatever its path. A hook fails by returning false with error filled in, and the
// target "nowhere" exists to cause that.
class FakeHooks : public ScriptHooks {
 public:
  std::vector<std::string> taps;
  std::string label = "01:00";
  bool Tap(std::string_view target, std::string& error) override {
    if (target == "nowhere") {
      error = "no button 'nowhere'";
      return false;
    }
    taps.emplace_back(target);
    return true;
  }
  bool Drag(std::string_view, float, std::string&) override { return true; }
  bool Type(std::string_view, std::string_view, std::string&) override { return true; }
  bool LabelText(std::string_view, std::string& text, std::string&) override {
    text = label;
    return true;
  }
  bool Screenshot(std::string_view, std::string& error) override {
    error = "no window";
    return false;
  }
};

class Scenario : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SaveStore::Get().OpenMemory();
    engine.GetOrCreateModule<platform::InputSystem>();
  }
  // Runs the script frame by frame; returns the final status.
  ScenarioScript::Status Run(const std::string& text, int maxFrames = 10000) {
    // A load error is reported but does not end the function.
    std::string error;
    EXPECT_TRUE(script.Load(text, "test.script", error)) << error;
    // The bound keeps a script that never finishes from hanging the test; the default of 10000
    // frames is 200 s of game time.
    for (int i = 0; i < maxFrames; ++i) {
      auto status = script.Step(engine, hooks, 0.02f);
      // Returns before the engine frame, so frames counts just those during which the script was
      // still running.
      if (status != ScenarioScript::Status::Running) return status;
      engine.RunFrame(0.02f);
      ++frames;
    }
    return ScenarioScript::Status::Running;
  }
  platform::Engine engine;
  FakeHooks hooks;
  ScenarioScript script;
  int frames = 0;
};

TEST_F(Scenario, MalformedLinesAreReportedWithTheirNumberBeforeAnythingRuns) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"store set int Coins 5000\nfly away\n", "test.script:2: unknown command 'fly'"},
      {"# comment\n\nwait soon\n", "test.script:3: 'soon' is not a number"},
      {"expect store int starl1 => 2\n", "test.script:1: unknown comparison '=>'"},
      {"store set int Coins 1.5\n", "test.script:1: '1.5' is not a whole number"},
      {"wait until active Canvas/Panel\n", "test.script:1: usage: wait until CONDITION timeout SECONDS"},
      {"tap \"unterminated\n", "test.script:1: unterminated quoted text"},
      {"expect text A == \"x\" extra\n", "test.script:1: unexpected words after the condition"},
      {"key Hyper\n", "test.script:1: unknown key 'Hyper'"},
      {"key Space soon\n", "test.script:1: 'soon' is not a number"},
      {"keydown Up 2\n", "test.script:1: usage: keydown|keyup NAME"},
      {"pad Z\n", "test.script:1: unknown gamepad button or axis 'Z' (A B X Y Start Back LB RB LS RS DPadUp DPadDown "
                   "DPadLeft DPadRight; axes LX LY RX RY LT RT)"},
      {"pad LX\n", "test.script:1: usage: pad AXIS VALUE [SECONDS]"},
      {"store set int Coins 1e30\n", "test.script:1: '1e30' does not fit an int"},
      {"store set float music 1e300\n", "test.script:1: '1e300' does not fit a float"},
      {"load 1e308\n", "test.script:1: '1e308' is not a build index"},
      {"load -1\n", "test.script:1: '-1' is not a build index"},
      {"wait 86400\n", "test.script:1: a wait of more than 3600 s needs --seconds to bound the run"},
      {"wait until active A timeout 1e9\n", "test.script:1: a wait of more than 3600 s needs --seconds to bound the run"},
  };
  for (auto& [text, message] : cases) {
    platform::SaveStore::Get().SetInt("Coins", 7);
    ScenarioScript s;
    std::string error;
    EXPECT_FALSE(s.Load(text, "test.script", error)) << text;
    EXPECT_EQ(error, message);
    EXPECT_EQ(platform::SaveStore::Get().GetInt("Coins"), 7);  // nothing ran
  }
}

TEST_F(Scenario, ALoadThatCannotHappenFailsTheScript) {
  // Two scenes give the build indexes 0 and 1, so 7 is well formed but names nothing.
  platform::SceneManager::SetBuildScenes({"health", "SceneMenu"});
  for (const char* line : {"load 7\n", "load NoSuchScene\n"}) {
    SCOPED_TRACE(line);
    ScenarioScript s;
    std::string error;
    // Loading succeeds because the lines are correctly written; whether the scene exists is found
    // out only when the step runs.
    ASSERT_TRUE(s.Load(line, "test.script", error)) << error;
    EXPECT_EQ(s.Step(engine, hooks, 0.02f), ScenarioScript::Status::Failed);
    EXPECT_NE(s.failure().find("test.script:1: there is no scene"), std::string::npos) << s.failure();
  }
}

TEST_F(Scenario, LongWaitsAreAllowedWhenTheRunIsBounded) {
  ScenarioScript s;
  // A limit of 0 lifts the 3600 s bound that refuses this same line in the table of malformed
  // scripts. It has to be set before Load, which is where waits are checked.
  s.SetWaitLimit(0);
  std::string error;
  EXPECT_TRUE(s.Load("wait 86400\n", "test.script", error)) << error;
}

TEST_F(Scenario, StoreWritesExpectationsWaitsAndTaps) {
  // The script's "expect active Canvas" needs an object of that name in the scene.
  engine.activeScene().CreateObject("Canvas");
  auto status = Run(
      "store set int Coins 5000\n"
      "store set string lang zh\n"
      "expect store int Coins >= 5000\n"
      "expect store string lang == zh\n"
      "expect store float music == 0\n"
      "wait 1\n"
      "tap play\n"
      "expect active Canvas\n"
      "expect text Canvas/Clock == \"01:00\"\n");
  EXPECT_EQ(status, ScenarioScript::Status::Passed) << script.failure();
  EXPECT_EQ(hooks.taps, (std::vector<std::string>{"play"}));
  // The 1 s wait is 50 frames of 0.02 s, and the other commands add none. The margin of one allows
  // for rounding as the time is summed.
  EXPECT_NEAR(frames, 50, 1);
}

TEST_F(Scenario, AWrongExpectationFailsWithItsLineTheExpectationAndTheActualValue) {
  auto status = Run("store set int starl1 1\n\nexpect store int starl1 >= 2\nstore set int Coins 9\n");
  EXPECT_EQ(status, ScenarioScript::Status::Failed);
  EXPECT_EQ(script.failure(), "test.script:3: expected store int starl1 >= 2, but found \"1\"");
  // The last line would have written 9; a key never written reads 0.
  EXPECT_EQ(platform::SaveStore::Get().GetInt("Coins"), 0);  // it stopped there
}

TEST_F(Scenario, WaitUntilSucceedsWhenTheConditionComesAndTimesOutOtherwise) {
  // Static, so the lambda can read it without a capture and it is still there if the flag is read
  // after this test has returned.
  static bool finished = false;
  // The initialiser above runs once per process, so a repeated run of the test needs this
  // assignment.
  finished = false;
  ScriptFlags::Register("testFinished", [] { return std::string(finished ? "true" : "false"); });
  int frame = 0;
  std::string error;
  ASSERT_TRUE(script.Load("wait until flag testFinished == true timeout 5\n", "t", error));
  ScenarioScript::Status status = ScenarioScript::Status::Running;
  // 400 frames are 8 s, longer than the 5 s timeout, so a condition that is never noticed ends in
  // Failed and not in an endless loop.
  for (; frame < 400 && status == ScenarioScript::Status::Running; ++frame) {
    // Set before Step, so the step of frame 100 already sees it and passes. The loop still adds
    // one on its way out, which gives the 101 expected below.
    if (frame == 100) finished = true;
    status = script.Step(engine, hooks, 0.02f);
    engine.RunFrame(0.02f);
  }
  EXPECT_EQ(status, ScenarioScript::Status::Passed);
  EXPECT_EQ(frame, 101);

  // finished is still true, so waiting for false can only time out. That takes about 50 frames,
  // well inside the 200 allowed.
  ScenarioScript timeout;
  ASSERT_TRUE(timeout.Load("wait until flag testFinished == false timeout 1\n", "t", error));
  for (int i = 0; i < 200 && (status = timeout.Step(engine, hooks, 0.02f)) == ScenarioScript::Status::Running; ++i)
    engine.RunFrame(0.02f);
  EXPECT_EQ(status, ScenarioScript::Status::Failed);
  EXPECT_EQ(timeout.failure(), "t:1: timed out after 1 s waiting for flag testFinished == \"false\", last found \"true\"");
}

TEST_F(Scenario, HoldAndPressDriveTheVirtualInputs) {
  std::string error;
  ASSERT_TRUE(script.Load("press Fire1\nhold \"Mouse Y\" -0.5 0.1\nrelease Fire1\n", "t", error));
  // One step carries out both the press and the start of the hold, so one frame is enough to see
  // them. The release has to wait until the hold is over.
  script.Step(engine, hooks, 0.02f);
  engine.RunFrame(0.02f);
  EXPECT_TRUE(platform::Input::GetButton("Fire1"));
  EXPECT_FLOAT_EQ(platform::Input::GetAxis("Mouse Y"), -0.5f);
  // Ten frames are 0.2 s, twice the length of the hold, which leaves time for the release as well.
  for (int i = 0; i < 10; ++i) {
    script.Step(engine, hooks, 0.02f);
    engine.RunFrame(0.02f);
  }
  EXPECT_FLOAT_EQ(platform::Input::GetAxis("Mouse Y"), 0.0f);
  EXPECT_FALSE(platform::Input::GetButton("Fire1"));
}

// Keys and gamepad buttons reach the game as device events: a tap is down for exactly one frame,
// a timed press for its seconds, keydown until keyup; sticks stay where a script leaves them.
TEST_F(Scenario, KeysAndGamepadEventsLastAsLongAsTheScriptSays) {
  using platform::Input;
  using platform::KeyCode;
  std::string error;
  // keydown and a stick without a duration take no frame of their own, so they first show beside
  // the next command that does: Up with A, then LY with RT. The closing wait of one frame gives a
  // row in which Up and RT are gone and only LY is left. The lower-case "return" still reaches
  // KeyCode::Return.
  ASSERT_TRUE(script.Load("key return\nwait 0.125\nkey PageUp 0.125\nkeydown Up\npad A\npad LY -0.5\n"
                          "pad RT 1 0.125\nkeyup Up\nwait 0.03125\n", "t", error)) << error;
  // One string per frame, with the names added in a fixed order so that whole frames can be
  // compared as text.
  std::vector<std::string> seen;
  const float dt = 0.03125f;  // exact in binary, so 0.125 s is four frames
  // The script needs 15 frames, and 30 is only a bound. The step that reports the end is not
  // followed by a frame, so it adds no row.
  for (int i = 0; i < 30 && script.Step(engine, hooks, dt) == ScenarioScript::Status::Running; ++i) {
    engine.RunFrame(dt);
    std::string frame;
    if (Input::GetKey(KeyCode::Return)) frame += "Return ";
    if (Input::GetKey(KeyCode::PageUp)) frame += "PageUp ";
    if (Input::GetKey(KeyCode::Up)) frame += "Up ";
    if (Input::GetButton("Gamepad A")) frame += "A ";
    if (Input::GetAxis("Gamepad LY") != 0) frame += "LY ";
    if (Input::GetAxis("Gamepad RT") != 0) frame += "RT ";
    seen.push_back(frame);
  }
  const std::vector<std::string> expected = {
      "Return ", "", "", "", "",                       // one frame, then the wait
      "PageUp ", "PageUp ", "PageUp ", "PageUp ",      // four frames
      "Up A ", "Up LY RT ", "Up LY RT ", "Up LY RT ",  // the tap of A is one frame too
      "Up LY RT ", "LY "};
  EXPECT_EQ(seen, expected);
  // The script is over, yet the stick keeps its value because no line moved it back.
  EXPECT_EQ(Input::GetAxis("Gamepad LY"), -0.5f);
  EXPECT_EQ(Input::lastDevice(), platform::InputDevice::Gamepad);
}

TEST_F(Scenario, HookFailuresStopTheScript) {
  EXPECT_EQ(Run("tap nowhere\n"), ScenarioScript::Status::Failed);
  // The hook's own error text becomes the failure, with the script name and line number put in
  // front.
  EXPECT_EQ(script.failure(), "test.script:1: no button 'nowhere'");
}

}  // namespace
