#pragma once
// Keyboard and gamepad navigation between the widgets of a screen: the arrows, the gamepad's d-pad
// or left stick move a visible focus to the nearest widget in that direction, Return (or the
// gamepad's A) presses the focused one, and the gamepad's B works as the back key (Escape). On a
// slider, left and right change its value instead. The focus only takes widgets the pointer could
// reach: shown, interactable and not covered by something drawn over them (a dialog's shade), so
// a dialog keeps the focus to itself.
//
// On the object whose widgets it covers (a canvas or a panel): while several are shown, the one
// enabled last navigates. `firstSelected` are the widgets the focus goes to first, the first of
// them that can take it; otherwise the top-left widget. `highlight` is a frame (a RectTransform
// directly under a full-screen canvas, after the widgets so it is drawn over them) laid over the
// focused widget while keys are in use; it
// hides when the mouse or a finger is used. When the focused widget goes away (its button opened
// another screen) the focus moves on to that screen's first widget. Keys are ignored while an
// input field takes text.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

class FocusNavigator : public Component {
  COMPONENT(FocusNavigator)
 public:
  enum class Direction { Up, Down, Left, Right };

  std::vector<Ref<GameObject>> firstSelected;
  Ref<RectTransform> highlight;
  float sliderStep = 0.1f;      // of a slider's range per key press
  float repeatDelay = 0.4f;     // a held direction repeats after this, then every repeatRate
  float repeatRate = 0.12f;

  Selectable* focused() const { return focused_.get(); }
  bool highlightShown() const { return shown_; }

  // The widgets the focus may take now, in reading order.
  std::vector<Selectable*> Candidates() const;
  // Moves the focus as an arrow key would; with no focus, takes the first widget.
  void Move(Direction direction);
  // Presses the focused widget as Return would.
  void Submit();
  void Focus(Selectable* widget);

  // The navigator that handles the keys now (the one enabled last), or null.
  static FocusNavigator* Active();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  bool Reachable(Selectable& widget) const;
  Selectable* FirstCandidate() const;
  bool Held(Direction direction) const;
  bool PressedNow(Direction direction) const;
  void PlaceHighlight();

  Ref<Selectable> focused_;
  bool shown_ = false;
  int heldDirection_ = -1;
  float heldFor_ = 0;
  float nextRepeat_ = 0;
};

}  // namespace platform
