#pragma once
// What the UI tests share: an engine with input and the event system, a fixed screen, fixture
// scenes from JSON text, and a stand-in for the menu controller that records what it is told.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/ui/EventSystem.h"

namespace uitest {

// Receives scene actions the way the game's controllers do.
class MenuProbe : public platform::Component {
  COMPONENT(MenuProbe)
 public:
  std::vector<std::string> buttons;
  std::vector<float> values;
  std::vector<std::string> texts;
  std::vector<std::string> edits;
  void AllButtonControls(std::string name) { buttons.push_back(std::move(name)); }
  void SetVolume(float v) { values.push_back(v); }
  void TextChanged(std::string s) { texts.push_back(std::move(s)); }
  void EndEdit(std::string s) { edits.push_back(std::move(s)); }
};

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    platform::Screen::SetSize(1280, 720);
    engine.GetOrCreateModule<platform::EventSystem>();
  }
  ~UiTest() override { platform::Screen::SetSize(1280, 720); }

  // Loads a fixture scene and fails the test on any content error.
  void Load(std::string_view json) {
    platform::LogCapture log;
    ASSERT_TRUE(engine.scenes().LoadNowFromText(json, "fixture.json"));
    ASSERT_FALSE(log.Contains("fixture.json")) << log.Text();
  }
  platform::GameObject& At(std::string_view path) {
    platform::GameObject* g = engine.activeScene().FindPath(path);
    EXPECT_NE(g, nullptr) << path;
    return *g;
  }
  template <class T>
  T& Get(std::string_view path) {
    T* c = At(path).GetComponent<T>();
    EXPECT_NE(c, nullptr) << path;
    return *c;
  }
  MenuProbe& Menu() { return Get<MenuProbe>("Menu"); }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 60.0f);
  }

  platform::Engine engine;
};

}  // namespace uitest
