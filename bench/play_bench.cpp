// Level play: the frame cost of the play components (contact rules, payments, guidance arrow,
// clock, level end, intro, star panel) in a gameplay-like scene of 40 level roots, with the
// roots' object count as the parameter; and the cost of one trigger contact through the rules.
#include <benchmark/benchmark.h>

#include <string>

#include "missions/TimeCountDown.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/store/SaveStore.h"
#include "play/AllCraftCollisionControls.h"
#include "state/GameState.h"

namespace {

using namespace platform;

// Builds the scene as JSON text: the fixed objects, then 40 inactive level roots L1 to L40 with
// perRoot children each, and last the object that lists the roots. Components refer to objects by
// path, such as Canvas/Clock, so a renamed object must be renamed in those strings too.
std::string Scene(int perRoot) {
  std::string objects = R"({"name": "Main", "tag": "MainCamera"}, {"name": "MiniMapDisplay"},
    {"name": "Rig", "children": [{"name": "Pivot", "tag": "CameraPivot"}]},
    {"name": "Canvas", "children": [{"name": "Panel", "active": false, "children": [
      {"name": "Text", "components": [{"type": "Text"}]}]},
      {"name": "Clock", "components": [{"type": "Text"}, {"type": "TimeCountDown", "countDownText": "Canvas/Clock"}]},
      {"name": "Stars", "components": [{"type": "Text"}, {"type": "starsForGameFinishAndRankDistribution",
        "starsCalculation": "Canvas/Stars"}]}]},
    {"name": "Player", "tag": "Player", "position": [0, 100, 0], "components": [
      {"type": "Rigidbody", "useGravity": false}, {"type": "BoxCollider"}, {"type": "AudioSource", "playOnAwake": false},
      {"type": "AllCraftCollisionControls", "_instruction_Text": "Canvas/Panel/Text", "panelInstructions": "Canvas/Panel",
       "circleSound": "click"},
      {"type": "CoinsCollection"}],
     "children": [{"name": "Arrow", "position": [0, 3, 5], "components": [{"type": "LookAtCheckPoints"}]}]})";
  // Grows beside objects in the same loop, so the list holds the root names in level order.
  std::string roots = "[";
  for (int level = 1; level <= 40; ++level) {
    objects += R"(, {"name": "L)" + std::to_string(level) + R"(", "active": false, "children": [)";
    for (int i = 0; i < perRoot; ++i) {
      // With perRoot 10, O0 and O5 become ring triggers and the other eight solid boxes, spaced 40
      // apart from x = 0 to x = 360.
      const bool ring = i % 5 == 0;
      objects += std::string(i ? ", " : "") + R"({"name": "O)" + std::to_string(i) + R"(", "tag": ")" +
                 (ring ? "RingsCheckPoints" : "environment") + R"(", "position": [)" + std::to_string(i * 40) +
                 R"(, 120, 300], "components": [{"type": "BoxCollider", "isTrigger": )" + (ring ? "true" : "false") +
                 "}]}";
    }
    objects += "]}";
    roots += std::string(level > 1 ? ", " : "") + "\"L" + std::to_string(level) + "\"";
  }
  roots += "]";
  objects += R"(, {"name": "Setup", "components": [{"type": "CheckForLevelsInPlay", "levelToBeLoaded": )" + roots +
             R"(}, {"type": "FadeInFadeOutForLevels", "timeArea": "Canvas/Clock"}]})";
  return R"({"objects": [)" + objects + "]}";
}

void BM_PlayFrame(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  // The benchmark library may call this function several times while it settles the iteration
  // count, so the store and the static game state are set up afresh on each call. Nothing before
  // the loop is timed.
  SaveStore::Get().OpenMemory();
  ::state::GameState::Reset();
  SaveStore::Get().SetInt("LevelNoOpen", 1);
  Engine engine;
  engine.scenes().LoadNowFromText(Scene(static_cast<int>(state.range(0))), "play.json", "SceneGamePlayLevels", 2);
  // Run outside the loop, so the work of the first frame does not weigh on the average.
  engine.RunFrame(1.0f / 60.0f);
  engine.activeScene().FindPath("Canvas/Clock")->SetActive(true);  // as after the briefing
  for (auto _ : state) {
    // Set again before each frame, so the time taken by earlier iterations cannot add up.
    missions::TimeCountDown::_countDownTimeLeft = 300;  // never runs out
    engine.RunFrame(1.0f / 60.0f);
  }
  state.counters["objects"] = static_cast<double>(engine.activeScene().objectCount());
  state.SetLabel("one frame of level 1, physics included");
}
// The argument is children per root, not the total: 10 gives 400 children, 40 roots and 12 fixed
// objects, 452 in the scene text.
BENCHMARK(BM_PlayFrame)->Arg(10)->Arg(50)->Arg(150)->Unit(benchmark::kMicrosecond);

void BM_TriggerContact(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  SaveStore::Get().OpenMemory();
  ::state::GameState::Reset();
  // Must be the level whose root is looked up below as L23.
  SaveStore::Get().SetInt("LevelNoOpen", 23);
  Engine engine;
  engine.scenes().LoadNowFromText(Scene(50), "play.json", "SceneGamePlayLevels", 2);
  engine.RunFrame(1.0f / 60.0f);
  GameObject* player = GameObject::Find("Player");
  // O0 is a ring whenever perRoot is above 0, since 0 % 5 == 0.
  Collider* ring = GameObject::Find("L23/O0")->GetComponent<Collider>();
  // Calls the handlers directly and runs no frame, so the cost of a frame stays out of the figure.
  for (auto _ : state) {
    // A ring during the cooldown: the rules run in full but take nothing.
    for (auto& c : player->components()) c->OnTriggerEnter(*ring);
  }
  state.SetLabel("contact rules and payments for one ring contact");
}
BENCHMARK(BM_TriggerContact)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
