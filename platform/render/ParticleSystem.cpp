/*
 * Simulates particles on the CPU and decides when new ones are born. Update hands the frame's time
 * to Simulate, which ages and moves the living particles, drops the expired ones, and then turns
 * the elapsed time into a whole number of births through Emit and Spawn. Two flags run side by
 * side: emitting_ ends with the duration, while playing_ lasts until the remaining particles are
 * gone. Enabling and disabling keep the live list current, and the renderer draws from that list.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform {

LiveList<ParticleSystem>& LiveParticleSystems() {
  static LiveList<ParticleSystem> list;
  return list;
}

REGISTER_COMPONENT(ParticleSystem) {
  t.Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("burstCount", &ParticleSystem::burstCount)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("shapeAngle", &ParticleSystem::shapeAngle)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("fadeOut", &ParticleSystem::fadeOut)
      .Field("additive", &ParticleSystem::additive)
      .Field("velocityStretch", &ParticleSystem::velocityStretch)
      .Field("simulationSpace", &ParticleSystem::simulationSpace)
      .Field("seed", &ParticleSystem::seed)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Clear", &ParticleSystem::Clear)
      .Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Awake() { Seed(); }

// Seeds once per component, from Awake or from an earlier Play, so a second Play continues the
// random sequence instead of repeating it.
void ParticleSystem::Seed() {
  if (!seeded_) {
    std::uint64_t s = static_cast<std::uint32_t>(seed);
    if (seed == 0) {
      // FNV-1a of the path: the same scene gives the same particles on every run.
      s = 1469598103934665603ull;
      for (char c : gameObject().Path()) {
        s ^= static_cast<unsigned char>(c);
        s *= 1099511628211ull;
      }
    }
    random_.InitState(s);
    seeded_ = true;
  }
}

// Disabling leaves playing_ alone, so a system switched off in mid-play carries on where it was,
// and Play is not called again for it.
void ParticleSystem::OnEnable() {
  LiveParticleSystems().Add(this);
  if (playOnAwake && !playing_) Play();
}

void ParticleSystem::OnDisable() { LiveParticleSystems().Remove(this); }

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

// Does nothing while the system is still emitting. One past its duration restarts, burst included,
// even if old particles are still alive.
void ParticleSystem::Play() {
  Seed();
  if (!playing_ || !emitting_) {
    time_ = 0;
    emitDebt_ = 0;
    playing_ = true;
    emitting_ = true;
    Emit(burstCount);
  }
}

void ParticleSystem::Stop() {
  playing_ = false;
  emitting_ = false;
  emitDebt_ = 0;
}

void ParticleSystem::Clear() { particles_.clear(); }

// The cap is checked before each birth, so particles beyond it are dropped, not postponed.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < std::max(maxParticles, 0); ++i) Spawn();
}

void ParticleSystem::Spawn() {
  Particle p;
  // A direction inside the cone around +z.
  const float angle = Mathf::Clamp(shapeAngle, 0.0f, 180.0f) * Mathf::Deg2Rad;
  const float cosMax = std::cos(angle);
  // Interpolating the cosine, not the angle, spreads directions evenly over the cone's cap instead
  // of crowding them at the axis. An angle of 25 degrees gives cz between 1 and about 0.906.
  const float cz = Mathf::Lerp(1.0f, cosMax, random_.Value());
  const float phi = random_.Range(0, 2 * Mathf::PI);
  const float sz = std::sqrt(Mathf::Max(0.0f, 1 - cz * cz));
  Vector3 dir{sz * std::cos(phi), sz * std::sin(phi), cz};
  Vector3 offset = shapeRadius > 0 ? random_.InsideUnitSphere() * shapeRadius : Vector3::zero();
  if (simulationSpace == ParticleSimulationSpace::World) {
    const Transform& t = transform();
    p.position = t.position() + t.rotation() * offset;
    p.velocity = t.rotation() * dir * startSpeed;
  } else {
    p.position = offset;
    p.velocity = dir * startSpeed;
  }
  // The floor keeps age / lifetime finite where the renderer divides by it.
  p.lifetime = Mathf::Max(startLifetime, 1e-3f);
  p.size = startSize;
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Age and move what is alive.
  const Vector3 gravity{0, -9.81f * gravityModifier, 0};
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!emitting_) {
    // A finished one-shot system counts as playing until its last particle is gone.
    if (playing_ && particles_.empty()) playing_ = false;
    return;
  }
  float emitTime = dt;
  time_ += dt;
  if (!looping && time_ >= duration) {
    // Only the part of the step before the end emits: with duration 5, time_ going from 4.9 to 5.2
    // and dt 0.3, emitTime is 0.1.
    emitTime = Mathf::Max(0.0f, dt - (time_ - duration));
    emitting_ = false;
  }
  // The fraction carries over between frames. At 10 per second and dt 0.016 the debt grows by
  // 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12.
  emitDebt_ += Mathf::Max(emissionRate, 0.0f) * emitTime;
  const int whole = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(whole);
  // New particles start this frame at age zero, so they are seen where they were born.
  Emit(whole);
  if (!emitting_ && particles_.empty()) playing_ = false;
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == ParticleSimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

}  // namespace platform
