// Physics: the cost of one fixed step with a craft among a few hundred static colliders, of
// loading and building such a scene, and of ray casts against it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace platform;

// A 2 km height field, `statics` boxes scattered over it (a fifth of them ring triggers), and a
// craft of four colliders on three wheels.
std::string Level(int statics) {
  std::string heights;
  for (int z = 0; z < 65; ++z)
    for (int x = 0; x < 65; ++x) {
      if (x || z) heights += ",";
      heights += std::to_string(0.5 + 0.2 * std::sin(x * 0.3) * std::cos(z * 0.2));
    }
  std::string text = R"({"objects": [{"name": "Terrain", "position": [-1000, 0, -1000], "components": [
      {"type": "HeightFieldCollider", "resolutionX": 65, "resolutionZ": 65, "size": [2000, 100, 2000],
       "heights": [)" + heights + "]}]}";
  for (int i = 0; i < statics; ++i) {
    const float x = std::fmod(i * 137.0f, 1800.0f) - 900, z = std::fmod(i * 311.0f, 1800.0f) - 900;
    const bool ring = i % 5 == 0;
    text += R"(, {"name": "S)" + std::to_string(i) + R"(", "position": [)" + std::to_string(x) + ", 120, " +
            std::to_string(z) + R"(], "components": [{"type": "BoxCollider", "size": [4, 8, 4])" +
            (ring ? R"(, "isTrigger": true)" : "") + "}]}";
  }
  text += R"(, {"name": "Craft", "position": [0, 150, 0], "components": [
      {"type": "Rigidbody", "mass": 1200, "drag": 0.1, "angularDrag": 1},
      {"type": "BoxCollider", "size": [1.5, 1.5, 8]}], "children": [
      {"name": "Wing", "components": [{"type": "BoxCollider", "size": [10, 0.3, 2]}]},
      {"name": "Tail", "position": [0, 1, -3.5], "components": [{"type": "BoxCollider", "size": [3, 1.5, 1]}]},
      {"name": "Nose", "position": [0, 0, 4.5], "components": [{"type": "SphereCollider", "radius": 0.7}]},
      {"name": "GearL", "position": [-1.5, -1, 1], "components": [{"type": "WheelCollider"}]},
      {"name": "GearR", "position": [1.5, -1, 1], "components": [{"type": "WheelCollider"}]},
      {"name": "GearT", "position": [0, -1, -3], "components": [{"type": "WheelCollider"}]}]}]})";
  return text;
}

void BM_PhysicsStep(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  Engine engine;
  engine.scenes().LoadNowFromText(Level(static_cast<int>(state.range(0))), "level.json");
  PhysicsWorld& world = PhysicsWorld::Current();
  Rigidbody* craft = GameObject::Find("Craft")->GetComponent<Rigidbody>();
  craft->useGravity = false;
  float angle = 0;
  for (auto _ : state) {
    // Circle among the boxes, as a flight model would steer it.
    angle += 0.01f;
    craft->SetVelocity({60 * std::cos(angle), 0, 60 * std::sin(angle)});
    world.PhysicsStep(0.02f);
  }
  benchmark::DoNotOptimize(craft->position());
}
BENCHMARK(BM_PhysicsStep)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_LoadAndBuildLevel(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  const std::string text = Level(300);
  Engine engine;
  for (auto _ : state) {
    engine.scenes().LoadNowFromText(text, "level.json");
    PhysicsWorld::Current().PhysicsStep(0.02f);  // the first step builds everything
  }
}
BENCHMARK(BM_LoadAndBuildLevel)->Unit(benchmark::kMillisecond);

void BM_Raycast(benchmark::State& state) {
  Log::SetMinimumLevel(LogLevel::Error);
  Engine engine;
  engine.scenes().LoadNowFromText(Level(300), "level.json");
  PhysicsWorld::Current().PhysicsStep(0.02f);
  const bool unlimited = state.range(0) != 0;
  int hits = 0;
  float x = -900;
  for (auto _ : state) {
    x = x > 900 ? -900 : x + 7.3f;
    RaycastHit hit;
    // Down to the ground (altitude), or level across the whole world without a limit.
    if (unlimited) hits += Physics::Raycast({x, 120, -1000}, {0, 0, 1}, hit);
    else hits += Physics::Raycast({x, 200, 37}, {0, -1, 0}, hit, 500);
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Raycast)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
