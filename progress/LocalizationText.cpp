#include "progress/LocalizationText.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/LocalizationManager.h"

namespace progress {

REGISTER_COMPONENT(LocalizationText) { t.Field("key", &LocalizationText::key); }

void LocalizationText::Start() { Refresh(); }

void LocalizationText::Update() { Refresh(); }

std::optional<std::string> LocalizationText::TextFor(std::string_view key) {
  const std::string* value = LocalizationManager::GetInstance().GetValue(key);
  if (!value) return std::nullopt;
  std::string text;
  text.reserve(value->size());
  for (std::size_t i = 0; i < value->size(); ++i) {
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
