#pragma once
// The small interfaces a component implements to take pointer events. The event system finds the
// handler on the object under the pointer or the nearest of its ancestors, so a button's label
// passes its touch on to the button. Press, release and click go to the handlers found at the
// press; a click needs the release over the same click handler. Drags go to the drag handler
// found at the press, from the first movement on.
#include "platform/ui/PointerEventData.h"

namespace platform {

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& e) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& e) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& /*e*/) {}
  virtual void OnDrag(const PointerEventData& e) = 0;
  virtual void OnEndDrag(const PointerEventData& /*e*/) {}
};

// Keyboard focus (input fields): a press selects the nearest select handler under the pointer
// and deselects the previous one.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
  // True while the selected object takes typed text, so key bindings stand aside.
  virtual bool WantsText() const { return false; }
};

}  // namespace platform
