#pragma once
// Fixture scenes for the level-play tests: an engine with a memory store, a scene loaded from
// JSON, and helpers that deliver the craft's contacts as the physics world would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <initializer_list>
#include <string>

#include "missions/DestroySelf.h"
#include "missions/EnemyCraftRacing.h"
#include "missions/TimeCountDown.h"
#include "missions/WayPointMovmentAI.h"
#include "flight/InputAxisScrollbar.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/store/SaveStore.h"
#include "play/AllCraftCollisionControls.h"
#include "state/GameState.h"

namespace play::test {

using nlohmann::json;

class PlayTestScene : public ::testing::Test {
 protected:
  void SetUp() override {
    store().OpenMemory();
    // Shared state outlives scenes; every test starts from a fresh game.
    state::GameState::Reset();
    platform::AudioListener::volume = 1;
    platform::AudioListener::pause = false;
    platform::Time::SetTimeScale(1);
  }

  platform::SaveStore& store() { return platform::SaveStore::Get(); }

  // What the craft's contact rules clear when a level starts, for scenes without a craft.
  static void ClearLevelFlags() {
    AllCraftCollisionControls::levelFinished = false;
    AllCraftCollisionControls::levelFailed = false;
    AllCraftCollisionControls::infoCrashOfCraft = false;
    state::LevelState::failureCause = state::FailureCause::None;
  }

  // Loads {"objects": objects} and runs the first frame, in which the components start.
  void Load(const json& objects) {
    platform::LogCapture log;
    ASSERT_TRUE(engine.scenes().LoadNowFromText(json{{"objects", objects}}.dump(), "fixture.json",
                                                "SceneGamePlayLevels", 2));
    ASSERT_EQ(log.Text(), "");
    Frame();
  }

  void Frame(float dt = 1.0f / 60.0f) { engine.RunFrame(dt); }
  void Run(float seconds, float dt = 1.0f / 60.0f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) engine.RunFrame(dt);
  }

  platform::GameObject* Find(const std::string& path) { return engine.activeScene().FindPath(path); }
  platform::GameObject& Object(const std::string& path) {
    platform::GameObject* g = Find(path);
    if (!g) ADD_FAILURE() << "no object " << path;
    return *g;
  }
  bool Active(const std::string& path) { return Object(path).activeSelf(); }

  // A trigger contact of the craft with the first collider of path, delivered to every component
  // of the craft (the contact rules and the payments).
  void Touch(const std::string& path) {
    platform::Collider* collider = Object(path).GetComponent<platform::Collider>();
    ASSERT_NE(collider, nullptr) << path;
    for (auto& c : Object("Player").components()) c->OnTriggerEnter(*collider);
  }
  // A collision contact of the craft with path's object.
  void Hit(const std::string& path) {
    platform::Collision collision;
    collision.gameObject = &Object(path);
    collision.collider = collision.gameObject->GetComponent<platform::Collider>();
    for (auto& c : Object("Player").components()) c->OnCollisionEnter(collision);
  }

  AllCraftCollisionControls& craft() { return *Object("Player").GetComponent<AllCraftCollisionControls>(); }

  platform::Engine engine;
};

// The player craft with its contact rules and payments, the HUD bits they write and the cameras
// a crash switches. extra is merged into the AllCraftCollisionControls declaration.
inline json Craft(const json& extra = json::object(), const json& position = {0, 100, 0}) {
  json controls = {{"type", "AllCraftCollisionControls"},
                   {"_instruction_Text", "Canvas/Panel/Text"},
                   {"panelInstructions", "Canvas/Panel"},
                   {"landingText", "Canvas/Landing"},
                   {"secondCamera", "Player/CrashCam"},
                   {"cockpitCamera", "Player/Cockpit"},
                   {"OrbitCamera", "Orbit"},
                   {"blastparticals", "Blast"},
                   {"level6SmokeEngineFault", "Smoke"},
                   {"imageFillFuel", "Canvas/Fuel"},
                   {"circleSound", "click"},
                   {"waterPickUp", "water"},
                   {"blastSoundOfCraft", "explosion"}};
  for (auto& [key, value] : extra.items()) controls[key] = value;
  return {{"name", "Player"},
          {"tag", "Player"},
          {"position", position},
          {"components",
           {{{"type", "Rigidbody"}, {"useGravity", false}},
            {{"type", "BoxCollider"}},
            {{"type", "AudioSource"}, {"playOnAwake", false}},
            controls,
            {{"type", "CoinsCollection"}}}},
          {"children", {{{"name", "CrashCam"}, {"position", {0, 5, -20}}}, {{"name", "Cockpit"}}}}};
}

// The scene around the craft: main and orbit cameras, the mini-map, the instruction panel, the
// landing headline, the fuel gauge, the smoke and an explosion template.
inline json World() {
  return json::array(
      {{{"name", "Main"}, {"tag", "MainCamera"}},
       {{"name", "Orbit"}},
       {{"name", "MiniMapDisplay"}},
       {{"name", "Smoke"}, {"active", false}},
       {{"name", "Blast"}, {"active", false}, {"tag", "explosion"}},
       {{"name", "Canvas"},
        {"children",
         {{{"name", "Panel"}, {"active", false}, {"children", {{{"name", "Text"}, {"components", {{{"type", "Text"}}}}}}}},
          {{"name", "Landing"}, {"components", {{{"type", "Text"}}}}},
          {{"name", "Fuel"}, {"components", {{{"type", "Image"}}}}}}}}});
}

// A trigger target: a single trigger box, or (children > 0) a parent with trigger children.
inline json Target(const std::string& name, const std::string& tag, const json& position = {0, 0, 50},
                   int children = 0) {
  json trigger = {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {10, 10, 1}}}};
  if (children == 0) return {{"name", name}, {"tag", tag}, {"position", position}, {"components", trigger}};
  json parts = json::array();
  for (int i = 0; i < children; ++i) {
    parts.push_back({{"name", "Part" + std::to_string(i)},
                     {"tag", tag},
                     {"position", {0, 0, 2.0 * i}},
                     {"components", trigger}});
  }
  return {{"name", name}, {"tag", tag}, {"position", position}, {"children", parts}};
}

inline json With(json objects, std::initializer_list<json> more) {
  for (const auto& o : more) objects.push_back(o);
  return objects;
}

}  // namespace play::test
