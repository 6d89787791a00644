#pragma once
// Keeps the text label beside it in the current language: the table text of `key`, with every
// "@@" shown as a line break. A key the table lacks leaves the label's text alone.
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace progress {

class LocalizationText : public platform::Component {
  COMPONENT(LocalizationText)
 public:
  std::string key;

  void Start() override;
  // Rewrites the label whenever its text differs from the table's, so a language switch shows
  // on the next frame.
  void Update() override;

  // The label text for key in the current language, or nothing when the table lacks the key.
  static std::optional<std::string> TextFor(std::string_view key);

 private:
  void Refresh();
};

}  // namespace progress
