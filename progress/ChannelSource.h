#pragma once
// The distribution channel as the host reports it ("overseas", "hw", "none", ...). The game
// installs a provider that asks the host bridge (and the host itself before the bridge's scene
// exists); without one, as in tests, the channel reads "none", the bridge's test-mode answer.
#include <functional>
#include <string>

namespace progress {

class ChannelSource {
 public:
  using Provider = std::function<std::string()>;

  static std::string Get();
  // An empty provider restores the default ("none").
  static void SetProvider(Provider provider);
};

}  // namespace progress
