#pragma once
// Seedable pseudo-random numbers that give the same sequence for the same seed on every machine
// and library version (xorshift128 with splitmix64 seeding; no <random> distributions).
#include <cstdint>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace platform {

class RandomSource {
 public:
  struct State {
    std::uint32_t s[4];
    bool operator==(const State&) const = default;
  };

  explicit RandomSource(std::uint64_t seed = 0) { InitState(seed); }

  void InitState(std::uint64_t seed);
  State GetState() const { return state_; }
  // A state of all zeros would repeat zero forever; it is replaced by the state of seed 0.
  void SetState(const State& state);

  // Next raw 32-bit output.
  std::uint32_t NextUInt();
  // Uniform float in [0, 1], both ends reachable.
  float Value();
  // Uniform float in [min, max], both ends reachable.
  float Range(float min, float max);
  // Uniform integer in [min, max], both ends included; min > max are swapped.
  int IntInclusive(int min, int max);
  // Uniform integer in [min, maxExclusive); min when the range is empty.
  int IntExclusive(int min, int maxExclusive);
  // Uniform point inside (or on) the unit sphere.
  Vector3 InsideUnitSphere();
  // Uniform point on the unit sphere.
  Vector3 OnUnitSphere();
  // Uniformly distributed rotation.
  Quaternion RotationUniform();

 private:
  // Uniform in [0, bound) without modulo bias; bound 0 means the whole 32-bit range.
  std::uint32_t Below(std::uint64_t bound);

  State state_{};
};

// The process-wide source. It starts from seed 0 so runs are reproducible until the game seeds
// it (e.g. from the clock). Not thread-safe: use a RandomSource per thread.
class Random {
 public:
  static RandomSource& Default();

  static void InitState(std::uint64_t seed) { Default().InitState(seed); }
  static RandomSource::State GetState() { return Default().GetState(); }
  static void SetState(const RandomSource::State& state) { Default().SetState(state); }
  static float Value() { return Default().Value(); }
  static float Range(float min, float max) { return Default().Range(min, max); }
  static int IntInclusive(int min, int max) { return Default().IntInclusive(min, max); }
  static int IntExclusive(int min, int maxExclusive) { return Default().IntExclusive(min, maxExclusive); }
  static Vector3 InsideUnitSphere() { return Default().InsideUnitSphere(); }
  static Vector3 OnUnitSphere() { return Default().OnUnitSphere(); }
  static Quaternion RotationUniform() { return Default().RotationUniform(); }
};

}  // namespace platform
