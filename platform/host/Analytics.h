#pragma once
// The analytics service: custom events with named integer entries ("Level_NEW" {"12": 1}). On
// desktop there is no service to send them to; they go to the log at info level, and the last
// ones are kept for tests and tools to read.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Analytics {
 public:
  struct Event {
    std::string name;
    std::map<std::string, int> entries;
  };

  static void CustomEvent(std::string_view name, std::map<std::string, int> entries);
  // The events sent so far, oldest first (the last kKept).
  static const std::vector<Event>& recent();
  static void ClearRecent();

  static constexpr std::size_t kKept = 64;
};

}  // namespace platform
