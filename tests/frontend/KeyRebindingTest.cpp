// The player's own keys: choosing one in the keys tab of the settings (clashes marked, reserved
// keys refused, reset), and the gameplay scene taking them up when it starts.
#include <gtest/gtest.h>

#include "frontend/BindingTable.h"
#include "frontend/KeyRebinding.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/DesktopBindings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyBinding.h"
#include "platform/ui/Text.h"
#include "tests/play/PlayTestScene.h"

namespace frontend {
namespace {

using platform::Input;
using platform::KeyCode;
using play::test::json;

// A few actions as the generator writes them: brake and camera, and two level actions that
// share the gamepad's X because they never show in the same level.
json Defaults() {
  return {{"defaultKeys", json::array({"Up W", "Down S", "Space", "C", "F", "G"})},
          {"defaultPads", json::array({"", "", "Gamepad A", "Gamepad Y", "Gamepad X", "Gamepad X"})},
          {"groups", json::array({0, 0, 0, 0, 1, 1})}};
}

TEST(BindingTable, ClashesAreSharedKeysOrButtonsOutsideAnExclusiveGroup) {
  platform::SaveStore::Get().OpenMemory();
  BindingTable table({"Up W", "Down S", "Space", "C", "F", "G"}, {"", "", "Gamepad A", "Gamepad Y", "Gamepad X", "Gamepad X"},
                     {0, 0, 0, 0, 1, 1});
  for (int a = 1; a <= table.count(); ++a) EXPECT_TRUE(table.ClashesWith(a).empty()) << a;  // the defaults
  table.SetKey(3, "W");  // brake on W: the nose-down key too
  EXPECT_EQ(table.ClashesWith(3), std::vector<int>{1});
  EXPECT_EQ(table.ClashesWith(1), std::vector<int>{3});
  EXPECT_EQ(platform::SaveStore::Get().GetString("keyBinding3"), "W");
  table.SetPad(4, "Gamepad X");  // camera on X clashes with both level actions
  EXPECT_EQ(table.ClashesWith(4), (std::vector<int>{5, 6}));
  table.SetKey(3, "Space");  // back to the default: stored as no choice
  EXPECT_EQ(platform::SaveStore::Get().GetString("keyBinding3"), "");
  EXPECT_TRUE(table.ClashesWith(1).empty());
  table.SetKey(2, "Escape");  // the back key keeps its job
  table.SetPad(2, "Gamepad Back");
  EXPECT_EQ(table.Effective(2).keys, (std::vector<std::string>{"Down", "S"}));
  EXPECT_EQ(table.Effective(2).pad, "");

  BindingTable again({"Up W", "Down S", "Space", "C", "F", "G"}, {"", "", "Gamepad A", "Gamepad Y", "Gamepad X", "Gamepad X"},
                     {0, 0, 0, 0, 1, 1});
  again.LoadOverrides();  // what the store keeps
  EXPECT_EQ(again.Effective(4).pad, "Gamepad X");
  again.ResetAll();
  EXPECT_EQ(platform::SaveStore::Get().GetString("padBinding4"), "");
  EXPECT_EQ(again.Effective(4).pad, "Gamepad Y");
}

class KeysTab : public play::test::PlayTestScene {
 protected:
  void SetUp() override {
    PlayTestScene::SetUp();
    engine.GetOrCreateModule<platform::InputSystem>();
    engine.GetOrCreateModule<platform::EventSystem>();
  }
  void Key(KeyCode k) {
    Input::FeedKey(k, true);
    Frame();
    Input::FeedKey(k, false);
    Frame();
  }
  std::string Text(const std::string& path) { return Object(path).GetComponent<platform::Text>()->text; }
};

TEST_F(KeysTab, TheNextKeyIsTheActionsAndAClashIsMarkedOnBothRows) {
  json rebinding = Defaults();
  rebinding["type"] = "KeyRebinding";
  rebinding["actionTexts"] = json::array({"bind_nose_down", "bind_nose_up", "bind_brake", "bind_camera", "bind_missile",
                                          "bind_water"});
  json rows = json::array(), keyLabels = json::array(), padLabels = json::array(), warnings = json::array();
  for (int i = 1; i <= 6; ++i) {
    const std::string row = "Row" + std::to_string(i);
    rows.push_back({{"name", row},
                    {"children", json::array({{{"name", "Key"}, {"components", json::array({{{"type", "Text"}}})}},
                                              {{"name", "Pad"}, {"components", json::array({{{"type", "Text"}}})}},
                                              {{"name", "Warning"}, {"active", false}}})}});
    keyLabels.push_back("Tab/" + row + "/Key");
    padLabels.push_back("Tab/" + row + "/Pad");
    warnings.push_back("Tab/" + row + "/Warning");
  }
  rows.push_back({{"name", "Message"}, {"components", json::array({{{"type", "Text"}}})}});
  rebinding["keyLabels"] = keyLabels;
  rebinding["padLabels"] = padLabels;
  rebinding["warnings"] = warnings;
  rebinding["message"] = "Tab/Message";
  Load(json::array({{{"name", "Tab"}, {"components", json::array({rebinding})}, {"children", rows}}}));
  auto& tab = *Object("Tab").GetComponent<KeyRebinding>();
  EXPECT_EQ(Text("Tab/Row1/Key"), "Up / W");
  EXPECT_EQ(Text("Tab/Row3/Pad"), "A");

  tab.ListenKey(3);
  EXPECT_EQ(Text("Tab/Row3/Key"), "...");
  EXPECT_TRUE(platform::EventSystem::Current()->wantsTextInput());  // the keys go nowhere else meanwhile
  Key(KeyCode::W);
  EXPECT_EQ(tab.listening(), 0);
  EXPECT_EQ(store().GetString("keyBinding3"), "W");
  EXPECT_EQ(Text("Tab/Row3/Key"), "W");
  EXPECT_TRUE(Active("Tab/Row1/Warning"));
  EXPECT_TRUE(Active("Tab/Row3/Warning"));
  EXPECT_FALSE(Active("Tab/Row2/Warning"));
  EXPECT_FALSE(Text("Tab/Message").empty());
  EXPECT_FALSE(platform::EventSystem::Current()->wantsTextInput());

  tab.ListenPad(4);
  Input::PressButton("Gamepad X");
  Frame();
  Input::ReleaseButton("Gamepad X");
  Frame();
  EXPECT_EQ(store().GetString("padBinding4"), "Gamepad X");
  EXPECT_TRUE(Active("Tab/Row5/Warning"));  // the missile's X
  EXPECT_TRUE(Active("Tab/Row6/Warning"));

  tab.ListenKey(2);
  Key(KeyCode::F1);  // the help key keeps its job
  EXPECT_EQ(Text("Tab/Row2/Key"), "Down / S");
  EXPECT_EQ(store().GetString("keyBinding2"), "");

  tab.ResetAll();
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(Active("Tab/Row" + std::to_string(i) + "/Warning")) << i;
  EXPECT_EQ(Text("Tab/Row3/Key"), "Space");
  EXPECT_EQ(Text("Tab/Message"), "");
}

// In flight the chosen keys act and the replaced ones do not; what was left alone stays.
TEST_F(KeysTab, TheGameplaySceneTakesUpTheChosenKeys) {
  engine.GetOrCreateModule<platform::DesktopBindings>();
  store().SetString("keyBinding1", "I");   // nose down on I instead of Up / W
  store().SetString("keyBinding3", "K");   // brake on K
  store().SetString("padBinding4", "Gamepad B");
  json overrides = Defaults();
  overrides["type"] = "BindingOverrides";
  Load(json::array({{{"name", "Comfort"}, {"components", json::array({overrides})}},
                    {{"name", "Brake"}, {"components", json::array({{{"type", "KeyBinding"}, {"key", "Space"},
                                                                       {"gamepadButton", "Gamepad A"}, {"action", 3},
                                                                       {"virtualButton", "BrakeHeld"}}})}},
                    {{"name", "Camera"}, {"components", json::array({{{"type", "KeyBinding"}, {"key", "C"},
                                                                        {"gamepadButton", "Gamepad Y"}, {"action", 4},
                                                                        {"virtualButton", "CameraHeld"}}})}}}));
  auto held = [&](KeyCode k, const char* button) {
    Input::FeedKey(k, true);
    Frame();
    Frame();
    const bool on = Input::GetButton(button);
    Input::FeedKey(k, false);
    Frame();
    Frame();
    return on;
  };
  EXPECT_TRUE(held(KeyCode::K, "BrakeHeld"));
  EXPECT_FALSE(held(KeyCode::Space, "BrakeHeld"));
  EXPECT_TRUE(held(KeyCode::C, "CameraHeld"));  // its key left alone
  Input::PressButton("Gamepad B");
  Frame();
  Frame();
  EXPECT_TRUE(Input::GetButton("CameraHeld"));
  Input::ReleaseButton("Gamepad B");
  Frame();

  Input::FeedKey(KeyCode::I, true);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 1);
  Input::FeedKey(KeyCode::I, false);
  Frame();
  Input::FeedKey(KeyCode::W, true);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0);  // W no longer lowers the nose
  Input::FeedKey(KeyCode::W, false);
  Frame();
  Input::FeedKey(KeyCode::S, true);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1);  // nose up left alone
  Input::FeedKey(KeyCode::S, false);
  Frame();
}

}  // namespace
}  // namespace frontend
