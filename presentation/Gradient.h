#pragma once
// Colours over time: keys (time, colour) blended linearly, held before the first key and after
// the last. Scene files write [[0, "#FFFFFF"], [1, [1, 1, 1, 0]]] (any colour form).
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/FieldCodec.h"

namespace presentation {

class Gradient {
 public:
  struct Key {
    float time = 0;
    platform::Color color;
  };

  Gradient() = default;
  explicit Gradient(std::vector<Key> keys);

  // White when the gradient has no keys.
  platform::Color Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace presentation

template <>
struct platform::FieldCodec<presentation::Gradient> : platform::ValueCodec<presentation::Gradient> {
  static bool Load(const Json& j, presentation::Gradient& out, LoadContext& ctx);
};
