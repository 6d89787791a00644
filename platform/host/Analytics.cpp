/*
 * Writes each custom event to the log as one line and keeps it in a process-wide list that drops
 * its oldest entry when full.
 */
#include "platform/host/Analytics.h"

#include "platform/core/Log.h"

namespace platform {

namespace {
std::vector<Analytics::Event>& Recent() {
  static std::vector<Analytics::Event> events;
  return events;
}
}  // namespace

void Analytics::CustomEvent(std::string_view name, std::map<std::string, int> entries) {
  std::string line = "analytics: " + std::string(name);
  // The map yields its keys in sorted order: "Level_NEW" with {"12": 1} logs "analytics: Level_NEW
  // 12=1".
  for (const auto& [key, value] : entries) line += " " + key + "=" + std::to_string(value);
  Log::Info(line);
  std::vector<Event>& events = Recent();
  // With 64 events kept, the 65th pushes out the first.
  if (events.size() >= kKept) events.erase(events.begin());
  events.push_back({std::string(name), std::move(entries)});
}

const std::vector<Analytics::Event>& Analytics::recent() { return Recent(); }

void Analytics::ClearRecent() { Recent().clear(); }

}  // namespace platform
