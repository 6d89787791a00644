#pragma once
// Turns the mouse and touches into UI events: each frame (after the input module) it hit-tests
// every pointer that went down against the canvases, top-most first, and sends press, release,
// click, drag and hover events to the handlers (PointerHandlers.h). The mouse is pointer -1,
// each finger its own pointer, so two thumbs can hold the joystick and the throttle at once.
// It also keeps the selected object (keyboard focus of input fields).
//
// Scripts and key bindings press objects directly (PressObject / ReleaseObject), bypassing
// hit-testing but not the handlers' own rules (a disabled button ignores them).
#include <deque>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiTree.h"

namespace platform {

class GameObject;

class EventSystem : public EngineModule {
 public:
  EventSystem();

  // The current engine's event system, created on first use; null without an engine.
  static EventSystem* Current();
  // The current engine's event system if it has one (never creates it).
  static EventSystem* Find();

  void BeginFrame() override;
  void SceneChanging() override;
  void LowMemory() override;

  // Pointer events at a screen point, as a finger or the mouse would give them.
  void PointerDown(int pointerId, Vector2 position);
  void PointerMove(int pointerId, Vector2 position);
  void PointerUp(int pointerId, Vector2 position, bool cancelled = false);

  // A press held on an object regardless of what covers it (key bindings, scripts).
  void PressObject(GameObject& target, int pointerId = PointerEventData::kScripted);
  void ReleaseObject(int pointerId = PointerEventData::kScripted, bool click = true);

  // The top-most raycast target under a screen point.
  GameObject* Raycast(Vector2 position) const;

  GameObject* selected() const { return selected_.get(); }
  void SetSelected(GameObject* object);
  // True while the selected object takes typed text.
  bool wantsTextInput() const;

  bool IsPointerOverUi(int pointerId) const;

 private:
  struct Pointer {
    int id = 0;
    Vector2 position;
    Vector2 pressPosition;
    bool pressed = false;
    bool dragging = false;
    Ref<GameObject> hovered;
    Ref<GameObject> press;  // owner of the down handler (or of the click handler when there is none)
    Ref<GameObject> click;  // owner of the click handler
    Ref<GameObject> drag;   // owner of the drag handler
    Ref<GameObject> forced; // the object of a direct press
  };

  Pointer& Slot(int id);
  Pointer* Find(int id);
  void Press(Pointer& p, GameObject* hit);
  void Release(Pointer& p, GameObject* hitNow, bool cancelled);
  void Hover(Pointer& p, GameObject* hit);
  PointerEventData Data(const Pointer& p, Vector2 delta = {}) const;

  struct HoverStamp {
    unsigned long long hierarchy = ~0ull;
    unsigned long long drawn = ~0ull;
    unsigned long long trees = ~0ull;
  };

  std::deque<Pointer> pointers_;
  HoverStamp hoverStamp_;  // a deque: handlers may add pointers while one is in use
  mutable std::vector<UiNode> nodes_;
  Ref<GameObject> selected_;
};

}  // namespace platform
