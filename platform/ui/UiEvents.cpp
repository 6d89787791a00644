/*
 * Plays a finger by sending presses, moves and releases to the current event system under one
 * reserved pointer id. With no event system nothing happens, and the calls that return a value
 * return false.
 */
#include "platform/ui/UiEvents.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace platform {

bool UiEvents::Tap(GameObject& target) {
  EventSystem* events = EventSystem::Current();
  if (!events || !target.activeInHierarchy()) return false;
  events->PressObject(target, kPointer);
  events->ReleaseObject(kPointer, true);
  return true;
}

bool UiEvents::Tap(std::string_view path) {
  GameObject* target = GameObject::Find(path);
  return target && Tap(*target);
}

bool UiEvents::Click(Vector2 screenPoint) {
  EventSystem* events = EventSystem::Current();
  if (!events) return false;
  // Looked up before the press, since a handler may hide or move the target.
  const bool hit = events->Raycast(screenPoint) != nullptr;
  events->PointerDown(kPointer, screenPoint);
  events->PointerUp(kPointer, screenPoint);
  return hit;
}

bool UiEvents::Hold(GameObject& target) {
  EventSystem* events = EventSystem::Current();
  if (!events || !target.activeInHierarchy()) return false;
  events->PressObject(target, kPointer);
  return true;
}

void UiEvents::Release() {
  if (EventSystem* events = EventSystem::Current()) events->ReleaseObject(kPointer, true);
}

void UiEvents::Drag(Vector2 from, Vector2 to, int steps) {
  EventSystem* events = EventSystem::Current();
  if (!events) return;
  events->PointerDown(kPointer, from);
  // At least one move is sent, which also avoids dividing by 0.
  steps = steps < 1 ? 1 : steps;
  // With 4 steps the moves land at 0.25, 0.5, 0.75 and exactly at the end point.
  for (int i = 1; i <= steps; ++i) events->PointerMove(kPointer, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
  events->PointerUp(kPointer, to);
}

bool UiEvents::DragScrollbarTo(Scrollbar& bar, float value, int steps) {
  if (!bar.gameObject().activeInHierarchy()) return false;
  Drag(bar.HandleCentreAt(bar.value()), bar.HandleCentreAt(value), steps);
  // Reads the bar back, so a bar that stopped short or snapped to another value reports false.
  return std::fabs(bar.value() - value) < 1e-3f;
}

}  // namespace platform
