/*
 * Runs particle systems inside an engine at 60 frames a second and compares particle counts and
 * positions with what rate, lifetime and speed predict. Settings are changed on a component that
 * is already added and, by default, already playing, so some tests stop or clear it before they
 * measure. Simulated time advances only through RunFrame, which keeps the results independent of
 * the speed of the machine.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace {

using platform::ParticleSystem;

class Particles : public ::testing::Test {
 protected:
  ParticleSystem* Make(float rate, float lifetime) {
    platform::GameObject* g = engine_.activeScene().CreateObject("Exhaust");
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->emissionRate = rate;
    ps->startLifetime = lifetime;
    return ps;
  }
  void Run(float seconds) {
    // Rounding gives whole frames, such as 45 for 0.75 s and 48 for 0.8 s, where cutting off could
    // lose one to a float error.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) engine_.RunFrame(1.0f / 60.0f);
  }
  platform::Engine engine_;
};

TEST_F(Particles, EmissionRateFillsUpToRateTimesLifetimeAndStopLetsThemDie) {
  ParticleSystem* ps = Make(20, 1.5f);
  EXPECT_TRUE(ps->isPlaying());  // plays on awake
  Run(1);
  EXPECT_NEAR(ps->particleCount(), 20, 1);
  Run(2);
  EXPECT_NEAR(ps->particleCount(), 30, 1);  // steady state: 20 per second living 1.5 s
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  Run(0.75f);
  // After half a lifetime without new particles, half of the 30 have died. The next run brings the
  // total to 1.55 s, past the 1.5 s that the youngest could live.
  EXPECT_NEAR(ps->particleCount(), 15, 1);
  Run(0.8f);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, OneShotSystemsBurstEmitForTheirDurationThenEnd) {
  ParticleSystem* ps = Make(10, 0.5f);
  ps->looping = false;
  ps->duration = 1;
  ps->burstCount = 25;
  ps->playOnAwake = false;
  // The system has been playing since it was added, before these settings were made. Stopping and
  // playing again starts it with them, and the burst appears at once, before any frame has run.
  ps->Stop();
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 25);
  // At 1.2 s only particles born after 0.7 s are alive, and emission ends at 1 s, so 0.3 s at 10
  // per second leaves about 3.
  Run(1.2f);
  // The burst died after 0.5 s; the last 0.5 s of the rate's ten are still alive, no more come.
  EXPECT_NEAR(ps->particleCount(), 3, 1);
  // A one-shot system that runs out by itself counts as playing until its last particle dies,
  // whereas Stop ends that state immediately.
  EXPECT_TRUE(ps->isPlaying());
  Run(0.5f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, EmitRespectsTheCapAndTimeScaleZeroFreezes) {
  ParticleSystem* ps = Make(0, 5);
  ps->maxParticles = 8;
  ps->Emit(5);
  // Only three of these five fit under the cap of 8; the rest are dropped.
  ps->Emit(5);
  EXPECT_EQ(ps->particleCount(), 8);
  const platform::Vector3 before = ps->particles()[0].position;
  // Frames still run, but they advance no game time, so nothing moves or ages.
  engine_.SetTimeScale(0);
  Run(1);
  EXPECT_EQ(ps->particleCount(), 8);
  EXPECT_EQ(ps->particles()[0].position, before);
}

TEST_F(Particles, ParticlesLeaveAlongTheObjectsForwardAndWorldSpaceTrailsStayBehind) {
  ParticleSystem* ps = Make(0, 5);
  ps->shapeAngle = 0;
  ps->startSpeed = 10;
  ps->transform().SetEulerAngles({0, 90, 0});  // forward is +x
  ps->Emit(1);
  Run(0.5f);
  const ParticleSystem::Particle p = ps->particles()[0];
  EXPECT_NEAR(ps->WorldPosition(p).x, 5, 0.01);
  EXPECT_NEAR(ps->WorldPosition(p).z, 0, 0.01);
  ps->transform().SetPosition({0, 100, 0});
  EXPECT_NEAR(ps->WorldPosition(ps->particles()[0]).y, 0, 0.01);
  ps->simulationSpace = platform::ParticleSimulationSpace::Local;
  // Clearing makes sure that the particle measured next was emitted in local space, where it
  // follows the object up to 100.
  ps->Clear();
  ps->Emit(1);
  EXPECT_NEAR(ps->WorldPosition(ps->particles()[0]).y, 100, 0.01);
}

TEST_F(Particles, TheSameSceneGivesTheSameParticles) {
  auto positions = [] {
    platform::Engine engine;
    platform::GameObject* g = engine.activeScene().CreateObject("Smoke");
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->shapeAngle = 40;
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0f / 60.0f);
    std::vector<float> out;
    // Different weights per axis make swapped or shifted coordinates show in a single number.
    for (const auto& p : ps->particles()) out.push_back(p.position.x + p.position.y * 3 + p.position.z * 7);
    return out;
  };
  const std::vector<float> a = positions();
  // Two empty lists would be equal and prove nothing.
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, positions());
}

}  // namespace
