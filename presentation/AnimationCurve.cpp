/*
 * Evaluates a curve through sorted keys and loads one from JSON. Loading checks each key, works
 * out tangents for the keys that give none, and hands the list to the constructor, which sorts it
 * by time. Evaluate depends on that order for its binary search.
 */
#include "presentation/AnimationCurve.h"

#include <algorithm>

namespace presentation {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // The stable sort keeps keys of equal time in their given order, so two such keys form a step:
  // with (1, 1) followed by (1, 5), Evaluate(1) between outer keys gives 5.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Two points at the same time get slope 0 instead of a division by zero.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({Key{t0, v0, slope, slope}, Key{t1, v1, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // For a time strictly between the first and last keys, the first later key has a predecessor, so
  // both ends of the segment exist.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, while s runs from 0 to 1, hence the factor dt. From (0,
  // 0) to (2, 4) with slopes 2, time 1 gives s = 0.5 and 0.5 + 2 - 0.5 = 2, on the straight line.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace presentation

bool platform::FieldCodec<presentation::AnimationCurve>::Load(const Json& j, presentation::AnimationCurve& out,
                                                               LoadContext& ctx) {
  using Key = presentation::AnimationCurve::Key;
  if (!j.is_array()) {
    ctx.Error("a curve is an array of keys [time, value] or [time, value, in, out], got " + JsonTypeName(j));
    return false;
  }
  std::vector<Key> keys;
  std::vector<bool> explicitTangents;
  for (const Json& k : j) {
    const bool shortKey = k.is_array() && k.size() == 2;
    const bool longKey = k.is_array() && k.size() == 4;
    // One malformed key rejects the whole curve; out is written only after all keys have passed.
    if ((!shortKey && !longKey) || !std::all_of(k.begin(), k.end(), [](const Json& v) { return v.is_number(); })) {
      ctx.Error("a curve key is [time, value] or [time, value, in, out], got " + k.dump());
      return false;
    }
    Key key{k[0].get<float>(), k[1].get<float>(), 0, 0};
    if (longKey) {
      key.inTangent = k[2].get<float>();
      key.outTangent = k[3].get<float>();
    }
    keys.push_back(key);
    explicitTangents.push_back(longKey);
  }
  // Short keys take the slopes of their segments, so such a curve is piecewise linear.
  for (size_t i = 0; i < keys.size(); ++i) {
    if (explicitTangents[i]) continue;
    auto slope = [&keys](size_t a, size_t b) {
      const float dt = keys[b].time - keys[a].time;
      return dt != 0 ? (keys[b].value - keys[a].value) / dt : 0.0f;
    };
    // The first key has no segment before it and borrows the one after, the last key the reverse,
    // and a lone key gets 0. For [0,0], [1,2], [3,2] the middle key gets 2 in and 0 out, a sharp
    // corner.
    const float before = i > 0 ? slope(i - 1, i) : (i + 1 < keys.size() ? slope(i, i + 1) : 0.0f);
    const float after = i + 1 < keys.size() ? slope(i, i + 1) : before;
    keys[i].inTangent = before;
    keys[i].outTangent = after;
  }
  out = presentation::AnimationCurve(std::move(keys));
  return true;
}
