/*
 * Carries one number between the save store and a widget. Value reads the key and puts zeroMeans
 * in place of 0; Load hands the result to the slider, the toggle and the label. The change
 * handlers go the other way: each turns its widget's state into a number for Store, which undoes
 * the substitution, writes the key and redraws the label.
 */
#include "frontend/SettingControl.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/NumberFormat.h"
#include "platform/store/SaveStore.h"
#include "progress/LocalizationText.h"

namespace frontend {

REGISTER_COMPONENT(SettingControl) {
  t.Field("key", &SettingControl::key)
      .Field("isFloat", &SettingControl::isFloat)
      .Field("zeroMeans", &SettingControl::zeroMeans)
      .Field("slider", &SettingControl::slider)
      .Field("toggle", &SettingControl::toggle)
      .Field("choices", &SettingControl::choices)
      .Field("choiceTexts", &SettingControl::choiceTexts)
      .Field("valueText", &SettingControl::valueText)
      .Field("format", &SettingControl::format)
      .Method("Load", &SettingControl::Load)
      .Method("SliderChanged", &SettingControl::SliderChanged)
      .Method("ToggleChanged", &SettingControl::ToggleChanged)
      .Method("NextChoice", &SettingControl::NextChoice);
}

void SettingControl::OnEnable() { Load(); }

float SettingControl::Value() const {
  const platform::SaveStore& store = platform::SaveStore::Get();
  const float v = isFloat ? store.GetFloat(key) : static_cast<float>(store.GetInt(key));
  return v == 0 ? zeroMeans : v;
}

void SettingControl::Load() {
  const float v = Value();
  // Set without notifying, so that showing a value does not come back through the change handlers
  // as a new write.
  if (slider) slider->SetValueWithoutNotify(v);
  if (toggle) toggle->SetIsOnWithoutNotify(v != 0);
  ShowValue(v);
}

// With zeroMeans 100, storing 100 writes 0 and Value reads 100 again. A setting that must keep a
// real 0, such as a toggle's off, needs zeroMeans left at 0.
void SettingControl::Store(float value) {
  platform::SaveStore& store = platform::SaveStore::Get();
  // The value that a missing key stands for is stored as 0, so the key keeps meaning "default".
  const float stored = value == zeroMeans ? 0.0f : value;
  if (isFloat)
    store.SetFloat(key, stored);
  else
    store.SetInt(key, static_cast<int>(std::lround(stored)));
  ShowValue(value);
}

void SettingControl::SliderChanged() {
  if (slider) Store(slider->value());
}

void SettingControl::ToggleChanged() {
  if (toggle) Store(toggle->isOn() ? 1.0f : 0.0f);
}

// Steps from the first entry equal to the stored value and wraps at the end: with 10, 20, 30
// stored 30 is index 2, and (2 + 1) % 3 gives 10. Entries must be distinct, or the search keeps
// finding the earlier duplicate.
void SettingControl::NextChoice() {
  if (choices.empty()) return;
  const int current = static_cast<int>(std::lround(Value()));
  std::size_t i = 0;
  while (i < choices.size() && choices[i] != current) ++i;
  // An unknown stored value steps to the first choice.
  Store(static_cast<float>(choices[i < choices.size() ? (i + 1) % choices.size() : 0]));
}

// A gain of 0.5 gives "x1.4". An unrecognised format falls through to percent.
std::string SettingControl::Format(std::string_view format, float value) {
  if (format == "whole") return std::to_string(static_cast<int>(std::lround(value))) + "%";
  if (format == "gain") return "x" + platform::NumberFormat::Fixed(std::exp2(value), 1);
  return std::to_string(static_cast<int>(std::lround(value * 100))) + "%";
}

void SettingControl::ShowValue(float value) {
  if (!valueText) return;
  // Choices take precedence over the number format; a value not in the list leaves the label as it
  // was.
  if (!choices.empty()) {
    const int v = static_cast<int>(std::lround(value));
    for (std::size_t i = 0; i < choices.size() && i < choiceTexts.size(); ++i) {
      if (choices[i] != v) continue;
      if (auto* localized = valueText->GetComponent<progress::LocalizationText>()) localized->key = choiceTexts[i];
      if (auto text = progress::LocalizationText::TextFor(choiceTexts[i])) valueText->text = *text;
      return;
    }
    return;
  }
  if (!toggle) valueText->text = Format(format, value);
}

}  // namespace frontend
