#include "platform/ui/KeyNames.h"

#include <string>
#include <utility>

namespace platform {

std::optional<KeyCode> KeyNames::Find(std::string_view name) {
  static const std::pair<std::string_view, KeyCode> named[] = {
      {"Escape", KeyCode::Escape},       {"Space", KeyCode::Space},         {"Return", KeyCode::Return},
      {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},             {"Delete", KeyCode::Delete},
      {"Left", KeyCode::Left},           {"Right", KeyCode::Right},         {"Up", KeyCode::Up},
      {"Down", KeyCode::Down},           {"LeftShift", KeyCode::LeftShift}, {"RightShift", KeyCode::RightShift},
      {"LeftControl", KeyCode::LeftControl}, {"PageUp", KeyCode::PageUp},   {"PageDown", KeyCode::PageDown},
      {"F1", KeyCode::F1},               {"F12", KeyCode::F12}};
  for (const auto& [n, k] : named)
    if (n == name) return k;
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
  if (name.size() == 6 && name.substr(0, 5) == "Alpha" && name[5] >= '0' && name[5] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
  return std::nullopt;
}

}  // namespace platform
