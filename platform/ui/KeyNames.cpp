/*
 * Translates key names to key codes and back from constant tables. Both directions search kNamed
 * first, then work out letters and digits by their offset from A or Alpha0, which needs those
 * codes to be consecutive in KeyCode. Any other key needs an entry in kNamed, which serves both
 * directions.
 */
#include "platform/ui/KeyNames.h"

#include <string>
#include <utility>

namespace platform {
namespace {

constexpr std::pair<std::string_view, KeyCode> kNamed[] = {
    {"Escape", KeyCode::Escape},       {"Space", KeyCode::Space},         {"Return", KeyCode::Return},
    {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},             {"Delete", KeyCode::Delete},
    {"Left", KeyCode::Left},           {"Right", KeyCode::Right},         {"Up", KeyCode::Up},
    {"Down", KeyCode::Down},           {"LeftShift", KeyCode::LeftShift}, {"RightShift", KeyCode::RightShift},
    {"LeftControl", KeyCode::LeftControl}, {"PageUp", KeyCode::PageUp},   {"PageDown", KeyCode::PageDown},
    {"F1", KeyCode::F1},               {"F12", KeyCode::F12},
    {"F3", KeyCode::F3}};

// NameOf returns views into these literals, which last for the whole program. The order must
// follow the key codes, since the offset is the index.
constexpr std::string_view kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                         "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr std::string_view kDigits[] = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                        "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};

}  // namespace

std::optional<KeyCode> KeyNames::Find(std::string_view name) {
  for (const auto& [n, k] : kNamed)
    if (n == name) return k;
  // Case matters: "C" gives A + 2, while "c" finds nothing.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
  // The length is tested first, so name[5] exists: "Alpha7" gives Alpha0 + 7, and "Alpha10" is
  // refused.
  if (name.size() == 6 && name.substr(0, 5) == "Alpha" && name[5] >= '0' && name[5] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
  return std::nullopt;
}

std::string_view KeyNames::NameOf(KeyCode key) {
  for (const auto& [n, k] : kNamed)
    if (k == key) return n;
  const int i = static_cast<int>(key);
  if (i >= static_cast<int>(KeyCode::A) && i <= static_cast<int>(KeyCode::Z)) return kLetters[i - static_cast<int>(KeyCode::A)];
  if (i >= static_cast<int>(KeyCode::Alpha0) && i <= static_cast<int>(KeyCode::Alpha9))
    return kDigits[i - static_cast<int>(KeyCode::Alpha0)];
  // A key without a name gives an empty view, which Find in turn answers with nullopt.
  return {};
}

}  // namespace platform
