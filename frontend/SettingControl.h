#pragma once
// One setting of the second settings page, bound to its key in the save store: a slider, a
// toggle or a button that steps through a list of choices, and a label that shows the value. The
// widget shows the stored value whenever the page opens; every change is stored at once. A key
// that reads 0 stands for `zeroMeans` (the HUD scale's 0 is 100 %), so a fresh store shows the
// game as it always was.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace frontend {

class SettingControl : public platform::Component {
  COMPONENT(SettingControl)
 public:
  std::string key;
  bool isFloat = false;  // the key holds a float; otherwise an int
  float zeroMeans = 0;
  platform::Ref<platform::Slider> slider;
  platform::Ref<platform::Toggle> toggle;
  std::vector<int> choices;              // the values a choice button steps through
  std::vector<std::string> choiceTexts;  // text-table keys naming them, one per choice
  platform::Ref<platform::Text> valueText;
  // How valueText shows a slider's value: "percent" (0.25 -> "25%"), "whole" (an int, "120%"),
  // "gain" (2 to the power of the value: "x1.4").
  std::string format = "percent";

  void OnEnable() override;
  // Shows the stored value on the widget (without storing it again).
  void Load();
  void SliderChanged();
  void ToggleChanged();
  void NextChoice();
  // The stored value as the setting means it (zeroMeans for 0).
  float Value() const;
  static std::string Format(std::string_view format, float value);

 private:
  void Store(float value);
  void ShowValue(float value);
};

}  // namespace frontend
