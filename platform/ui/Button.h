#pragma once
// A button: a click (press and release over it) runs its scene actions, for example
// {"target": "Canvas/Menu", "component": "MainMenu", "method": "AllButtonControls", "arg": "play"},
// and then the listeners code added. A disabled button swallows the click.
#include <functional>
#include <vector>

#include "platform/core/SceneAction.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
  COMPONENT(Button)
 public:
  std::vector<SceneAction> onClick;

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  // What a click does: the actions and listeners, when the button is live and interactable.
  void Press();
  void OnPointerClick(const PointerEventData& e) override;

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace platform
