#pragma once
// The distribution channel as the host reports it ("overseas", "hw", "none", ...). The host
// bridge installs its getChannel() here when it starts; until then, and in tests, the channel
// reads "none", which is what the bridge answers in test mode.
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
