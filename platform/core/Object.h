#pragma once
// Base of everything that lives in a scene (objects, transforms, components) and the weak
// reference that game code keeps to them. A destroyed object reads as null through every Ref
// that pointed at it, so a component never touches freed memory.
#include <cstddef>
#include <memory>

namespace platform {

class Object;

struct ObjectLife {
  Object* object = nullptr;
};

class Object {
 public:
  Object() : life_(std::make_shared<ObjectLife>(ObjectLife{this})) {}
  virtual ~Object() { life_->object = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<ObjectLife>& life() const { return life_; }

 private:
  std::shared_ptr<ObjectLife> life_;
};

// A weak reference: reads as null once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->life() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return life_ && life_->object ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  template <class U>
  bool operator==(const Ref<U>& other) const { return get() == other.get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace platform
