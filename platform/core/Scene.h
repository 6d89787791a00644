#pragma once
// The objects of one loaded scene. The scene owns them; the hierarchy is kept by transforms.
// A scene being built (by a load in progress) is not live: its objects do not wake up until the
// engine makes it the active scene.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class Transform;

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool live() const { return live_; }

  // A new object at the root (or under parent); it wakes up when it is active in a live scene.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // A hidden object that never wakes up: the source of copies (prefab templates).
  GameObject* CreateTemplate(std::string name);
  GameObject* FindTemplate(std::string_view name) const;

  const std::vector<GameObject*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size() - emptySlots_; }

  // "Canvas/Panel/Button" from the roots down, active or not.
  GameObject* FindPath(std::string_view path) const;
  // First active object with this name anywhere (or a path when it contains '/').
  GameObject* FindActive(std::string_view nameOrPath) const;
  template <class Pred>
  GameObject* FindFirst(Pred pred) const;
  template <class Pred>
  std::vector<GameObject*> FindAll(Pred pred) const;

  // Tag look-ups through an index of tags: the first active object (in creation order, which is
  // the file's order for loaded objects) whose tag equals tag, or contains it.
  GameObject* FirstActiveWithTag(std::string_view tag, bool contains) const;
  std::vector<GameObject*> ActiveWithTag(std::string_view tag) const;

  // Engine bookkeeping.
  void TagChanged(GameObject& object, const std::string& oldTag);
  void SetLive(bool live);
  void RootChanged(GameObject& object);
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject& object);
  bool Owns(const GameObject& object) const;

 private:
  std::string name_;
  int buildIndex_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;  // in creation order, with empty slots
  size_t emptySlots_ = 0;
  std::vector<std::unique_ptr<GameObject>> templates_;
  std::vector<GameObject*> roots_;
  // tag -> objects with that tag, in creation order
  struct CreatedBefore {
    bool operator()(const GameObject* a, const GameObject* b) const;
  };
  using TagSet = std::set<GameObject*, CreatedBefore>;
  std::map<std::string, TagSet, std::less<>> byTag_;
};

}  // namespace platform

#include "platform/core/GameObject.h"

namespace platform {

template <class Pred>
GameObject* Scene::FindFirst(Pred pred) const {
  // Depth first from the roots, in hierarchy order.
  std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    if (pred(*g)) return g;
    const auto& children = g->transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  return nullptr;
}

template <class Pred>
std::vector<GameObject*> Scene::FindAll(Pred pred) const {
  std::vector<GameObject*> out;
  FindFirst([&](GameObject& g) {
    if (pred(g)) out.push_back(&g);
    return false;
  });
  return out;
}

}  // namespace platform
