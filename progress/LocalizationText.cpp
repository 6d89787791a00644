/*
 * Pulls a label's text from the shared manager at start and on every update, and assigns it only
 * when it differs from what the label shows. TextFor does the look-up and the line breaks without
 * needing a component, so other code can call it too.
 */
#include "progress/LocalizationText.h"

#include <unordered_set>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "progress/LocalizationManager.h"

namespace progress {

REGISTER_COMPONENT(LocalizationText) { t.Field("key", &LocalizationText::key); }

void LocalizationText::Start() { Refresh(); }

void LocalizationText::Update() { Refresh(); }

std::optional<std::string> LocalizationText::TextFor(std::string_view key) {
  const std::string* value = LocalizationManager::GetInstance().GetValue(key);
  if (!value) {
    // Said once per key: a table that lost lines (cut short, emptied) shows as this list.
    static std::unordered_set<std::string> reported;
    if (reported.emplace(key).second)
      platform::Log::Warning("text table \"" + std::string(LocalizationManager::kTablePath) + "\" has no key '" +
                             std::string(key) + "' that a label asks for; the label keeps its text");
    return std::nullopt;
  }
  std::string text;
  text.reserve(value->size());
  for (std::size_t i = 0; i < value->size(); ++i) {
    // compare stops at the end of the text, so a single last "@" does not match and is copied.
    // Pairs are taken from the left: "a@@@b" gives "a", a line break, then "@b".
    if (value->compare(i, 2, "@@") == 0) {
      text += '\n';
      ++i;
    } else {
      text += (*value)[i];
    }
  }
  return text;
}

void LocalizationText::Refresh() {
  platform::Text* label = GetComponent<platform::Text>();
  if (!label) return;
  std::optional<std::string> text = TextFor(key);
  if (text && *text != label->text) label->text = std::move(*text);
}

}  // namespace progress
