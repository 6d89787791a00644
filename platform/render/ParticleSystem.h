#pragma once
// Particles simulated on the CPU every frame (headless runs too, so game logic may read them)
// and drawn as soft camera-facing quads: jet exhaust, smoke, rain, splashes, explosions.
//
// Emission: emissionRate particles per second while playing, plus burstCount at each Play. A
// looping system plays until stopped; otherwise it stops emitting after duration seconds. New
// particles leave the object's origin (within shapeRadius) along its forward axis, spread over a
// cone of shapeAngle degrees, at startSpeed; they live startLifetime seconds, start at startSize
// and startColor, grow to endSize times that size, fade out when fadeOut is set, and fall with
// gravityModifier times 9.81. In world space they stay where they were emitted when the object
// moves (trails); in local space they move with it. velocityStretch > 0 draws them stretched
// along their motion (rain). additive ones brighten what is behind them (fire, exhaust).
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Random.h"
#include "platform/core/Vector3.h"

namespace platform {

enum class ParticleSimulationSpace { Local = 0, World = 1 };

class ParticleSystem : public Component {
  COMPONENT(ParticleSystem)
 public:
  struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
  };

  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Color::white();
  float emissionRate = 10.0f;
  int burstCount = 0;
  int maxParticles = 1000;
  float gravityModifier = 0.0f;
  float shapeAngle = 25.0f;
  float shapeRadius = 0.0f;
  float endSize = 1.0f;
  bool fadeOut = true;
  bool additive = false;
  float velocityStretch = 0.0f;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::World;
  int seed = 0;  // 0: derived from the object's path, so runs repeat

  void Play();
  // Stops emitting; the particles alive fade out on their own.
  void Stop();
  void Clear();
  void Emit(int count);
  // Advances by dt seconds (Update does this with the frame's scaled delta).
  void Simulate(float dt);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // A particle's position in world space.
  Vector3 WorldPosition(const Particle& p) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  template <class F>
  static void ForEachLive(F&& f);

 private:
  void Seed();
  void Spawn();

  std::vector<Particle> particles_;
  RandomSource random_;
  float time_ = 0;
  float emitDebt_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  bool seeded_ = false;
};

}  // namespace platform

#include "platform/render/LiveList.h"

namespace platform {
LiveList<ParticleSystem>& LiveParticleSystems();
template <class F>
void ParticleSystem::ForEachLive(F&& f) {
  LiveParticleSystems().ForEach(f);
}
}  // namespace platform
