#pragma once
// A scene object: name, tag, layer, an own active flag, a transform and components. It is active
// in the hierarchy only when it and all its ancestors are active.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class Component;
class Scene;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  bool TagContains(std::string_view part) const { return tag_.find(part) != std::string::npos; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // "Canvas/Panel/Button": names from the root down.
  std::string Path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
  }
  Component* AttachComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyPending())
        if (T* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyPending())
        if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Look-ups in the active scene, active objects only.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);            // tag equals
  static GameObject* FindWithTagContaining(std::string_view part); // tag contains
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // Counts changes of what is active, enabled or parented where, in every scene: a cheap test
  // of whether the hierarchy may look different since it was last read.
  static unsigned long long hierarchyVersion() { return hierarchyVersion_; }
  static void NoteHierarchyChange() { ++hierarchyVersion_; }

  // Engine bookkeeping.
  void OnParentChanged();
  bool destroyPending() const { return destroyPending_; }
  unsigned long long creationOrder() const { return creationOrder_; }

 private:
  friend class Scene;
  friend class Engine;
  friend class Component;

  void RefreshActivation(bool wasActive);
  void UpdateActiveInHierarchy();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;      // active and under active parents in a live scene
  bool lastActiveInHierarchy_ = false;  // what the components were last told (awake, enabled)
  bool destroyPending_ = false;
  unsigned long long creationOrder_ = 0;
  Scene* scene_ = nullptr;
  size_t sceneSlot_ = static_cast<size_t>(-1);  // index in the owning scene's object list
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  static inline unsigned long long hierarchyVersion_ = 0;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.children())
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_.children())
    for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

// Copies an object with all its children and component fields. References that point inside the
// copied subtree are remapped to the copy; the others keep pointing where they did. The copy is
// placed under parent (or at the scene root) and wakes up if it is active in the hierarchy.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
template <class T>
T* Instantiate(const T& originalComponent, Transform* parent = nullptr) {
  GameObject* copy = Instantiate(originalComponent.gameObject(), parent);
  return copy ? copy->GetComponent<T>() : nullptr;
}

// Destruction is deferred to the end of the frame (after a delay of scaled time if given).
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component);

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace platform
