#pragma once
// Base of every behaviour in a scene. The engine calls these callbacks (see
// docs/architecture.md for the frame order):
//   Awake        once, when the object is first active in the hierarchy (enabled or not)
//   OnEnable     each time the component becomes enabled on an active object
//   Start        once, before its first FixedUpdate or Update
//   FixedUpdate  every fixed step (0.02 s of scaled time), before the physics step
//   Update       once per frame; LateUpdate after every Update
//   OnDisable    when disabled, or its object deactivated or destroyed
//   OnDestroy    once, when destroyed (only if Awake ran)
//   OnTrigger*   / OnCollisionEnter after the physics step that produced the contact
//   OnGUI        after rendering, for screen overlays
// Each concrete type declares its scene fields and scene-callable methods once with the
// COMPONENT / REGISTER_COMPONENT pair (ComponentType.h).
#include <coroutine>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
struct Collision;
class ComponentType;

// The per-frame callbacks the engine walks lists for, as bits of ComponentType::callbacks.
namespace Callback {
enum : unsigned { kFixedUpdate, kUpdate, kLateUpdate, kOnGUI };
}
inline constexpr int kCallbackKinds = 4;
inline constexpr unsigned kAllCallbacks = (1u << kCallbackKinds) - 1;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual const ComponentType& type() const = 0;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnGUI() {}
  // The window gained or lost the input focus (desktop), and the application went to the
  // background or came back (phones). Sent to every active, enabled component, started or not.
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  template <class T>
  T* GetComponent() const;

  // Delayed calls: run a member of this component after a delay of scaled time. They belong to
  // the component: deactivation keeps them, destruction cancels them.
  template <class T>
  void Invoke(void (T::*method)(), float delay) {
    ScheduleCall(KeyOf(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delay, -1);
  }
  template <class T>
  void InvokeRepeating(void (T::*method)(), float delay, float rate) {
    ScheduleCall(KeyOf(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delay, rate);
  }
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    CancelCalls(KeyOf(method));
  }
  template <class T>
  bool IsInvoking(void (T::*method)()) const {
    return HasCall(KeyOf(method));
  }
  void CancelInvoke();
  bool IsInvoking() const;

  // Routines: stepwise coroutines owned by this component. They run until their first wait at
  // once, and stop when the object is deactivated or the component destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // A small number for the component's C++ class, given on first use (for fast type tests).
  int classIndex() const {
    if (classIndex_ < 0) classIndex_ = AssignClassIndex();
    return classIndex_;
  }

  // Engine bookkeeping.
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class GameObject;
  friend class Engine;

  using CallKey = std::string;
  template <class M>
  static CallKey KeyOf(M method) {
    CallKey key(sizeof(M), '\0');
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }
  int AssignClassIndex() const;
  void ScheduleCall(CallKey key, std::function<void()> call, float delay, float rate);
  void CancelCalls(const CallKey& key);
  bool HasCall(const CallKey& key) const;

  GameObject* owner_ = nullptr;
  mutable int classIndex_ = -1;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // in the engine's update list: enabled on an active object
  bool destroyPending_ = false;
  int scheduledCalls_ = 0;  // delayed calls of this component in the engine, not cancelled
  unsigned callbacks_ = 0;  // while live: the callback lists it is in, and its slot in each
  unsigned callbackSlot_[kCallbackKinds + 1] = {};  // the last: the list of every live component
};

// The component as a T (a component class or an interface), or null: dynamic_cast's answer,
// asked once per pair of classes and then read from a table by class index.
template <class T>
T* ComponentCast(Component* c) {
  if constexpr (std::is_same_v<T, Component>) {
    return c;
  } else {
    static std::vector<signed char> answers;  // by class index: 0 not asked yet, 1 is a T, -1 not
    const size_t index = static_cast<size_t>(c->classIndex());
    if (index >= answers.size()) answers.resize(index + 1, 0);
    signed char& answer = answers[index];
    if (answer == 0) answer = dynamic_cast<T*>(c) ? 1 : -1;
    if (answer < 0) return nullptr;
    if constexpr (std::is_base_of_v<Component, T> && requires { static_cast<T*>(c); }) return static_cast<T*>(c);
    else return dynamic_cast<T*>(c);
  }
}
template <class T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace platform

// Components are used together with their objects; GameObject.h needs Component complete.
#include "platform/core/GameObject.h"
