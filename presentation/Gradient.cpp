/*
 * Turns a list of timed colours into one colour for a given time. The constructor sorts the keys,
 * which the binary search in Evaluate relies on, and Load builds them from JSON, assigning the
 * result only once every key has parsed.
 */
#include "presentation/Gradient.h"

#include <algorithm>

namespace presentation {

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Stable, so keys that share a time keep their authored order and give a hard colour step.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

platform::Color Gradient::Evaluate(float time) const {
  if (keys_.empty()) return platform::Color::white();
  if (time <= keys_.front().time) return keys_.front().color;
  if (time >= keys_.back().time) return keys_.back().color;
  // A number that gets here lies strictly between the first and last key times, so both neighbours
  // exist. With keys at 0 and 2, time 0.5 blends a quarter of the way.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float span = b.time - a.time;
  return span > 0 ? platform::Color::Lerp(a.color, b.color, (time - a.time) / span) : b.color;
}

}  // namespace presentation

bool platform::FieldCodec<presentation::Gradient>::Load(const Json& j, presentation::Gradient& out, LoadContext& ctx) {
  if (!j.is_array()) {
    ctx.Error("a gradient is an array of keys [time, colour], got " + JsonTypeName(j));
    return false;
  }
  std::vector<presentation::Gradient::Key> keys;
  for (const Json& k : j) {
    if (!k.is_array() || k.size() != 2 || !k[0].is_number()) {
      ctx.Error("a gradient key is [time, colour], got " + k.dump());
      return false;
    }
    presentation::Gradient::Key key{k[0].get<float>(), platform::Color::white()};
    if (!FieldCodec<platform::Color>::Load(k[1], key.color, ctx)) return false;
    keys.push_back(key);
  }
  out = presentation::Gradient(std::move(keys));
  return true;
}
