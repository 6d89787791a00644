/*
 * Produces repeatable random integers, floats, points and rotations from a 128-bit state. Each
 * draw comes from NextUInt: the float and geometric samplers reach it through Value, the integer
 * ranges through Below. Every draw advances the state, so adding, removing or reordering calls
 * changes all later results for a seed. Below and InsideUnitSphere may reject draws, so the number
 * they use varies.
 */
#include "platform/core/Random.h"

#include <cmath>

namespace platform {
namespace {

// Advances x through the reference, so the two calls in InitState give different halves of the
// state.
std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void RandomSource::InitState(std::uint64_t seed) {
  std::uint64_t x = seed;
  const std::uint64_t a = SplitMix64(x);
  const std::uint64_t b = SplitMix64(x);
  state_.s[0] = static_cast<std::uint32_t>(a);
  state_.s[1] = static_cast<std::uint32_t>(a >> 32);
  state_.s[2] = static_cast<std::uint32_t>(b);
  state_.s[3] = static_cast<std::uint32_t>(b >> 32);
  if ((state_.s[0] | state_.s[1] | state_.s[2] | state_.s[3]) == 0) state_.s[0] = 1;
}

void RandomSource::SetState(const State& state) {
  if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) {
    InitState(0);
  } else {
    state_ = state;
  }
}

std::uint32_t RandomSource::NextUInt() {
  // Marsaglia's xorshift128.
  std::uint32_t t = state_.s[0] ^ (state_.s[0] << 11);
  state_.s[0] = state_.s[1];
  state_.s[1] = state_.s[2];
  state_.s[2] = state_.s[3];
  state_.s[3] = state_.s[3] ^ (state_.s[3] >> 19) ^ t ^ (t >> 8);
  return state_.s[3];
}

float RandomSource::Value() {
  // 23 bits over 2^23 - 1 steps, so 0 and 1 both occur and every value is exact in a float.
  return static_cast<float>(NextUInt() >> 9) / 8388607.0f;
}

float RandomSource::Range(float min, float max) {
  const float t = Value();
  // Returns max itself, since min + (max - min) can miss it by rounding.
  if (t >= 1.0f) return max;
  return min + (max - min) * t;
}

std::uint32_t RandomSource::Below(std::uint64_t bound) {
  // The full int range has 2^32 values, too many for the 32-bit b, and a raw output already covers
  // it evenly.
  if (bound == 0 || bound > 0xFFFFFFFFull) return NextUInt();
  // Lemire's multiply-and-reject.
  const auto b = static_cast<std::uint32_t>(bound);
  std::uint64_t product = std::uint64_t{NextUInt()} * b;
  auto low = static_cast<std::uint32_t>(product);
  if (low < b) {
    // Unsigned wraparound makes this 2^32 mod b, the number of low words to reject for an even
    // spread. For b = 6 it is 4, so a low word of 0 to 3 is drawn again. It is below b, so the
    // outer test often spares the division.
    const std::uint32_t threshold = static_cast<std::uint32_t>(0u - b) % b;
    while (low < threshold) {
      product = std::uint64_t{NextUInt()} * b;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

int RandomSource::IntInclusive(int min, int max) {
  if (min > max) {
    const int t = min;
    min = max;
    max = t;
  }
  // Computed in 64 bits because max - min can overflow an int. For 1 to 6 the span is 6, and Below
  // adds 0 to 5 to min.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
  return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

int RandomSource::IntExclusive(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  return IntInclusive(min, maxExclusive - 1);
}

Vector3 RandomSource::InsideUnitSphere() {
  // Rejection from the enclosing cube keeps the distribution uniform in volume.
  for (;;) {
    // Each try takes three draws, and about 52% of tries land in the sphere. Braces evaluate left
    // to right, which fixes the order of x, y and z for a seed.
    const Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (v.sqrMagnitude() <= 1.0f) return v;
  }
}

Vector3 RandomSource::OnUnitSphere() {
  // Uniform height and longitude give a uniform point on the sphere (Archimedes).
  const float z = Range(-1.0f, 1.0f);
  const float phi = Range(0.0f, 2.0f * Mathf::PI);
  // Radius of the sphere's circle at height z: 0.8 at z = 0.6.
  const float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
  return {r * std::cos(phi), r * std::sin(phi), z};
}

Quaternion RandomSource::RotationUniform() {
  // Shoemake's subgroup algorithm.
  const float u1 = Value();
  const float u2 = Value() * 2.0f * Mathf::PI;
  const float u3 = Value() * 2.0f * Mathf::PI;
  // The squares of a and b sum to 1, so the result is already unit length apart from rounding.
  const float a = std::sqrt(1.0f - u1);
  const float b = std::sqrt(u1);
  return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

RandomSource& Random::Default() {
  static RandomSource source(0);
  return source;
}

}  // namespace platform
