#pragma once
// A curve of keys (time, value) evaluated with cubic Hermite segments; before the first key and
// after the last the curve holds their values. Scene files write the keys as an array:
//   [[0, 0], [1, 1]]                      piecewise linear (tangents follow the segments)
//   [[0, 0, 0, 2], [0.5, 1, 0, 0], ...]   time, value, in-tangent, out-tangent
#include <vector>

#include "platform/core/FieldCodec.h"

namespace presentation {

class AnimationCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Key> keys);
  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }
  // Time of the last key; 0 for an empty curve.
  float lastKeyTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  std::vector<Key> keys_;
};

}  // namespace presentation

template <>
struct platform::FieldCodec<presentation::AnimationCurve> : platform::ValueCodec<presentation::AnimationCurve> {
  static bool Load(const Json& j, presentation::AnimationCurve& out, LoadContext& ctx);
};
