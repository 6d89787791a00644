#pragma once
// The bridge's reward event: the callbacks to run when the host reports a watched video. The
// bridge keeps exactly one (each request replaces the last), and running it does not use it up.
#include <functional>
#include <utility>
#include <vector>

namespace services {

class RewardEvent {
 public:
  void RemoveAllListeners() { listeners_.clear(); }
  void AddListener(std::function<void()> listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  // A listener may replace the listeners (a new request from inside a reward); this run still
  // calls the ones registered when it began.
  void Invoke() const {
    const std::vector<std::function<void()>> snapshot = listeners_;
    for (const auto& listener : snapshot) listener();
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace services
