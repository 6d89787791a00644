#pragma once
// A small gameplay scene for the flight tests: the player craft (rigid body, flight model,
// steering input) high above nothing, and the HUD's height indicator.
#include <gtest/gtest.h>


#include <string>

#include "flight/AeroplaneController.h"
#include "flight/ButtonHandler.h"
#include "flight/InputAxisScrollbar.h"
#include "flight/SpeedUpToggle.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/SaveStore.h"
#include "state/GameState.h"

namespace flighttest {

inline constexpr float kStep = 0.02f;

inline constexpr const char* kCraftScene = R"({"objects": [
  {"name": "Player", "tag": "Player", "position": [0, 500, 0], "components": [
    {"type": "Rigidbody", "useGravity": false, "drag": 0, "angularDrag": 0.05},
    {"type": "AeroplaneController"},
    {"type": "AeroplaneUserControl4Axis"}]},
  {"name": "Hud", "children": [
    {"name": "HeightText", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "start"}]},
    {"name": "ImageFillFlyHeightCraft", "components": [{"type": "RectTransform"}, {"type": "Image", "fillAmount": 0.5}]},
    {"name": "ImagePerfectEarly", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}
]})";

// Resets the class-wide flags, as a new level does, and loads a scene.
class FlightScene : public ::testing::Test {
 protected:
  void SetUp() override {
    state::GameState::Reset();
    platform::SaveStore::Get().OpenMemory();
  }
  void TearDown() override { state::GameState::Reset(); }

  void Load(const std::string& json) {
    ASSERT_TRUE(engine.scenes().LoadNowFromText(json, "flight.json"));
    engine.RunFrame(0);  // wake and start
    if (platform::GameObject* p = platform::GameObject::Find("Player")) {
      plane = p->GetComponent<flight::AeroplaneController>();
      body = p->GetComponent<platform::Rigidbody>();
    }
  }
  // Frames of 1/50 s: one fixed step each.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(kStep);
  }
  void Seconds(float s) { Steps(static_cast<int>(s / kStep + 0.5f)); }
  platform::Transform& craft() { return plane->transform(); }

  platform::Engine engine;
  flight::AeroplaneController* plane = nullptr;
  platform::Rigidbody* body = nullptr;
};

}  // namespace flighttest
