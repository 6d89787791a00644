/*
 * Passes a component's delayed calls, coroutines and live-state changes to the current Engine,
 * which holds the queues and callback lists. With no current engine, requests do nothing and
 * queries answer false.
 */
#include "platform/core/Component.h"

#include <typeindex>
#include <unordered_map>

#include "platform/core/Engine.h"

namespace platform {

Component::~Component() {
  // The engine keeps raw pointers to this component, so its calls, routines and list slots must go
  // first.
  if (Engine::HasCurrent()) Engine::Current().Forget(*this);
}

int Component::AssignClassIndex() const {
  static std::unordered_map<std::type_index, int> indices;
  // The size is read before insertion: the first class gets 0, the second 1, and a known class
  // keeps its number.
  auto [it, added] = indices.try_emplace(std::type_index(typeid(*this)), static_cast<int>(indices.size()));
  return it->second;
}

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyPending_;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake, or on an inactive object, only the flag changes.
  if (!owner_ || !awoken_ || !owner_->lastActiveInHierarchy_ || !Engine::HasCurrent()) return;
  Engine& engine = Engine::Current();
  if (enabled && !live_) {
    // Goes live before OnEnable, so a handler that disables the component again still gets its
    // OnDisable.
    engine.ComponentBecameLive(*this);
    OnEnable();
  } else if (!enabled && live_) {
    engine.ComponentLeftLive(*this);
    OnDisable();
  }
}

void Component::ScheduleCall(CallKey key, std::function<void()> call, float delay, float rate) {
  // Only a rate above 0 repeats.
  if (Engine::HasCurrent()) Engine::Current().ScheduleCall(*this, std::move(key), std::move(call), delay, rate);
}

void Component::CancelCalls(const CallKey& key) {
  if (Engine::HasCurrent()) Engine::Current().CancelCalls(*this, &key);
}

bool Component::HasCall(const CallKey& key) const {
  return Engine::HasCurrent() && Engine::Current().HasCall(*this, &key);
}

void Component::CancelInvoke() {
  // A null key matches every call of this component.
  if (Engine::HasCurrent()) Engine::Current().CancelCalls(*this, nullptr);
}

bool Component::IsInvoking() const { return Engine::HasCurrent() && Engine::Current().HasCall(*this, nullptr); }

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!Engine::HasCurrent()) return 0;
  return Engine::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
  if (Engine::HasCurrent()) Engine::Current().StopRoutine(*this, handle);
}

void Component::StopAllCoroutines() {
  if (Engine::HasCurrent()) Engine::Current().StopRoutines(*this);
}

}  // namespace platform
