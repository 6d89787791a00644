/*
 * Turns mouse and touch input into press, click, drag, hover and selection calls on UI components.
 * BeginFrame feeds the polled input to PointerDown, PointerMove and PointerUp, which find the
 * object under the pointer with Raycast; Press records the owners of the gesture in the pointer's
 * slot, and Release reads them back to decide who gets the up, click and end-drag calls.
 * PressObject and ReleaseObject run the same path without a raycast. Handlers run synchronously
 * and may call back in, so slots are updated before handlers are called.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace platform {
namespace {

// The nearest object, from `from` up through its ancestors, with an enabled component of
// interface H.
template <class H>
GameObject* FindOwner(GameObject* from) {
  // Climbing lets a hit on a child, such as the label inside a button, reach the handler on its
  // parent.
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
    for (auto& c : t->gameObject().components())
      if (!c->destroyPending() && c->isActiveAndEnabled() && ComponentCast<H>(c.get())) return &t->gameObject();
  return nullptr;
}

// Calls every enabled handler of interface H on the object.
template <class H, class F>
void Execute(GameObject* owner, F&& call) {
  if (!owner) return;
  // Handlers are gathered before the first call, because a handler that adds a component would
  // change the list being walked.
  std::vector<H*> handlers;
  for (auto& c : owner->components())
    if (!c->destroyPending() && c->isActiveAndEnabled())
      if (auto* h = ComponentCast<H>(c.get())) handlers.push_back(h);
  for (H* h : handlers) call(*h);
}

}  // namespace

EventSystem::EventSystem() {
  // Input must be polled before the UI reads it in the same frame.
  if (Engine::HasCurrent()) Engine::Current().GetOrCreateModule<InputSystem>();
}

EventSystem* EventSystem::Current() {
  if (!Engine::HasCurrent()) return nullptr;
  // Creates the module when it is absent, unlike the static Find below, which returns null then.
  return &Engine::Current().GetOrCreateModule<EventSystem>();
}

EventSystem* EventSystem::Find() { return Engine::HasCurrent() ? Engine::Current().FindModule<EventSystem>() : nullptr; }

void EventSystem::BeginFrame() {
  const Vector2 mouse = Input::mousePosition();
  // The move comes before the button changes, so a press or release acts at this frame's position,
  // and a down and up within one frame still make a click.
  PointerMove(PointerEventData::kMouse, mouse);
  if (Input::GetMouseButtonDown(0)) PointerDown(PointerEventData::kMouse, mouse);
  if (Input::GetMouseButtonUp(0)) PointerUp(PointerEventData::kMouse, mouse);
  // A resting mouse is tested again only when the UI under it may have changed: something was
  // activated, enabled or reparented, or the tree drawn last differs from the one before (with
  // no renderer comparing trees, every frame). Moves are tested as they come (PointerMove).
  // Without a mouse (phones, headless) nothing hovers.
  Pointer& m = Slot(PointerEventData::kMouse);
  const HoverStamp stamp{GameObject::hierarchyVersion(), UiTree::drawnChanges(), UiTree::drawnTrees()};
  // Say the tree count goes from 10 to 11 while the other two numbers stay the same: the trees
  // were compared and found equal, so no raycast is made. If the count stays at 11, nothing was
  // compared and the hover is tested.
  const bool compared = stamp.trees != hoverStamp_.trees;
  if (!m.pressed && Input::mousePresent() && (!compared || stamp.hierarchy != hoverStamp_.hierarchy ||
                                              stamp.drawn != hoverStamp_.drawn))
    Hover(m, Raycast(mouse));
  hoverStamp_ = stamp;

  const int count = Input::touchCount();
  for (int i = 0; i < count; ++i) {
    const Touch t = Input::GetTouch(i);
    switch (t.phase) {
      case TouchPhase::Began: PointerDown(t.fingerId, t.position); break;
      case TouchPhase::Moved: PointerMove(t.fingerId, t.position); break;
      case TouchPhase::Stationary: break;
      case TouchPhase::Ended: PointerUp(t.fingerId, t.position); break;
      case TouchPhase::Canceled: PointerUp(t.fingerId, t.position, true); break;
    }
  }
}

// The UI's own cache: sprites loaded for panels that are gone.
void EventSystem::LowMemory() { Sprite::TrimCache(); }

// Forgets gestures and selection without calling up, exit or deselect handlers.
void EventSystem::SceneChanging() {
  pointers_.clear();
  selected_ = nullptr;
}

EventSystem::Pointer* EventSystem::Find(int id) {
  for (Pointer& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

// Slots stay after a release, until the scene changes, so a finger id that returns reuses its old
// slot.
EventSystem::Pointer& EventSystem::Slot(int id) {
  if (Pointer* p = Find(id)) return *p;
  pointers_.push_back(Pointer{});
  pointers_.back().id = id;
  return pointers_.back();
}

PointerEventData EventSystem::Data(const Pointer& p, Vector2 delta) const {
  PointerEventData e;
  e.pointerId = p.id;
  e.position = p.position;
  e.delta = delta;
  e.pressPosition = p.pressPosition;
  return e;
}

// The nodes are collected anew at each call, so the answer includes changes that handlers made a
// moment ago, at the price of a walk through the UI.
GameObject* EventSystem::Raycast(Vector2 position) const {
  UiTree::Collect(nodes_);
  return UiTree::Raycast(nodes_, position);
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
  Pointer& p = Slot(pointerId);
  if (p.pressed) Release(p, nullptr, true);  // a release we never saw
  p.position = position;
  p.pressPosition = position;
  p.forced = nullptr;
  Press(p, Raycast(position));
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
  Pointer* found = Find(pointerId);
  // A touch exists only from its press on, but the mouse needs a slot earlier because it hovers
  // unpressed.
  if (!found && pointerId != PointerEventData::kMouse) return;
  Pointer& p = found ? *found : Slot(pointerId);
  const Vector2 delta = position - p.position;
  // Any movement at all starts a drag, as there is no minimum distance; a pointer that stays put
  // never starts one.
  if (delta == Vector2::zero()) return;
  p.position = position;
  if (!p.pressed) {
    if (pointerId == PointerEventData::kMouse) Hover(p, Raycast(position));
    return;
  }
  if (GameObject* drag = p.drag.get()) {
    const PointerEventData e = Data(p, delta);
    if (!p.dragging) {
      p.dragging = true;
      Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnBeginDrag(e); });
    }
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
  }
}

void EventSystem::PointerUp(int pointerId, Vector2 position, bool cancelled) {
  Pointer* p = Find(pointerId);
  if (!p || !p->pressed) return;
  // The last stretch of movement is delivered first, so drag handlers see the final position
  // before the drag ends. They may also add pointers, hence the second lookup.
  PointerMove(pointerId, position);
  p = Find(pointerId);
  Release(*p, cancelled ? nullptr : Raycast(position), cancelled);
}

void EventSystem::PressObject(GameObject& target, int pointerId) {
  Pointer& p = Slot(pointerId);
  if (p.pressed) Release(p, nullptr, true);
  p.position = p.pressPosition = RectTransform::GeometryOf(target).ScreenCenter();
  // Kept so that ReleaseObject can name the target as the object under the pointer, which makes
  // the release count as a click.
  p.forced = &target;
  Press(p, &target);
}

void EventSystem::ReleaseObject(int pointerId, bool click) {
  Pointer* p = Find(pointerId);
  if (!p || !p->pressed) return;
  Release(*p, click ? p->forced.get() : nullptr, !click);
}

void EventSystem::Press(Pointer& p, GameObject* hit) {
  p.pressed = true;
  p.dragging = false;
  // A finger has no hover before it lands, so its enter call is sent with the press.
  if (p.id != PointerEventData::kMouse) Hover(p, hit);
  // A press on something that cannot be selected finds no owner and clears the selection.
  SetSelected(FindOwner<ISelectHandler>(hit));
  GameObject* down = FindOwner<IPointerDownHandler>(hit);
  GameObject* click = FindOwner<IPointerClickHandler>(hit);
  // An object that handles clicks but not presses is still recorded here, so its up handlers are
  // called at release.
  p.press = down ? down : click;
  p.click = click;
  // The drag owner is sought separately and may be a different object: a press on an item goes to
  // the item, while the drag goes to an ancestor that handles drags.
  p.drag = FindOwner<IDragHandler>(hit);
  const PointerEventData e = Data(p);
  Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Release(Pointer& p, GameObject* hitNow, bool cancelled) {
  const PointerEventData e = Data(p);
  GameObject* press = p.press.get();
  GameObject* click = p.click.get();
  GameObject* drag = p.dragging ? p.drag.get() : nullptr;
  const int id = p.id;
  // The slot is emptied before any handler runs, so a handler that presses or releases this
  // pointer finds it free and no call is sent twice.
  p.pressed = false;
  p.dragging = false;
  p.press = p.click = p.drag = p.forced = nullptr;
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  // The release must resolve to the same click owner as the press: sliding from a button's label
  // to its icon still clicks, sliding onto another button does not.
  if (!cancelled && click && FindOwner<IPointerClickHandler>(hitNow) == click)
    Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnEndDrag(e); });
  // Handlers may have added pointers; look ours up again.
  if (Pointer* again = Find(id)) Hover(*again, id == PointerEventData::kMouse ? Raycast(again->position) : nullptr);
}

void EventSystem::Hover(Pointer& p, GameObject* hit) {
  GameObject* owner = FindOwner<IPointerEnterHandler>(hit);
  GameObject* old = p.hovered.get();
  // Moving between two children of one owner ends here, with no exit and enter pair.
  if (owner == old) return;
  p.hovered = owner;
  const PointerEventData e = Data(p);
  Execute<IPointerExitHandler>(old, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  Execute<IPointerEnterHandler>(owner, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::SetSelected(GameObject* object) {
  GameObject* old = selected_.get();
  if (object == old) return;
  // Stored before the calls, so a handler that asks about the selection sees the new one.
  selected_ = object;
  Execute<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
  Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::wantsTextInput() const {
  GameObject* s = selected_.get();
  // A field hidden while selected no longer holds back the keyboard.
  if (!s || !s->activeInHierarchy()) return false;
  for (auto& c : s->components())
    if (auto* h = ComponentCast<ISelectHandler>(c.get()); h && c->isActiveAndEnabled() && h->WantsText()) return true;
  return false;
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
  for (const Pointer& p : pointers_)
    if (p.id == pointerId) return Raycast(p.position) != nullptr;
  return false;
}

}  // namespace platform
