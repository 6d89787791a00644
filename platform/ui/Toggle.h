#pragma once
// An on/off switch: a click flips isOn, shows or hides its check graphic and runs onValueChanged
// with the new state as the argument of actions that have none of their own.
#include <vector>

#include "platform/core/SceneAction.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Toggle : public Selectable, public IPointerClickHandler {
  COMPONENT(Toggle)
 public:
  Ref<Graphic> graphic;
  std::vector<SceneAction> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void Awake() override;
  void OnPointerClick(const PointerEventData& e) override;

 private:
  bool isOn_ = true;
};

}  // namespace platform
