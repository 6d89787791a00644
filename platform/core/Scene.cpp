/*
 * Keeps a scene's objects in an owning slot list, with two indexes beside it: the root list and
 * the sets of objects per tag. Creating, adopting or releasing an object updates all three, while
 * later changes of tag or parent have to be reported through their own calls. Name and path
 * searches walk down from the root list and tag searches read only the index, so both rely on
 * those reports. Templates sit in a separate list that none of these searches visit.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Objects are torn down by the engine (with their callbacks) before a scene goes; what is left
  // here is freed children first so no transform points at a freed parent.
  live_ = false;
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    if (*it) (*it)->transform().SetParent(nullptr, false);
  objects_.clear();
  templates_.clear();
}

// The sets treat two objects with equal order as the same entry, so the order must be unique and
// must not change while an object is indexed.
bool Scene::CreatedBefore::operator()(const GameObject* a, const GameObject* b) const {
  return a->creationOrder() < b->creationOrder();
}

// Must run after the object has its new tag, because the object is filed under its current tag and
// removed from the set of oldTag.
void Scene::TagChanged(GameObject& object, const std::string& oldTag) {
  auto it = byTag_.find(oldTag);
  if (it != byTag_.end()) {
    it->second.erase(&object);
    // Empty sets are dropped, which keeps the "contains" scan to tags in use.
    if (it->second.empty()) byTag_.erase(it);
  }
  byTag_[object.tag()].insert(&object);
}

GameObject* Scene::FirstActiveWithTag(std::string_view tag, bool contains) const {
  GameObject* best = nullptr;
  auto consider = [&](const TagSet& list) {
    for (GameObject* g : list) {
      // Each set runs from oldest to newest, so nothing after this point can beat best. With best
      // at order 5 and a list of 3 (inactive) and 8, 3 is skipped and 8 ends the loop.
      if (best && g->creationOrder() > best->creationOrder()) break;
      if (!g->destroyPending() && g->activeInHierarchy()) {
        best = g;
        break;
      }
    }
  };
  if (!contains) {
    auto it = byTag_.find(tag);
    if (it != byTag_.end()) consider(it->second);
    return best;
  }
  // Tags come in alphabetical order here, so every matching set is considered to find the oldest
  // object overall. An empty tag matches every set.
  for (const auto& [name, list] : byTag_)
    if (name.find(tag) != std::string::npos) consider(list);
  return best;
}

std::vector<GameObject*> Scene::ActiveWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return out;
  for (GameObject* g : it->second)
    if (!g->destroyPending() && g->activeInHierarchy()) out.push_back(g);
  return out;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = object.get();
  raw->scene_ = this;
  byTag_[raw->tag()].insert(raw);
  // Taken before the push, so it is the index the object is about to get.
  raw->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(object));
  // Listed as a root first even when a parent is given; RootChanged takes it out once it has one.
  roots_.push_back(raw);
  if (parent) {
    raw->transform().SetParent(parent, false);
  } else {
    // SetParent returns early for a null parent and notifies nobody, so a root has its activation
    // worked out here.
    raw->UpdateActiveInHierarchy();
    raw->RefreshActivation(false);
  }
  return raw;
}

GameObject* Scene::CreateTemplate(std::string name) {
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = object.get();
  // A template belongs to no scene, so it is never active in the hierarchy.
  templates_.push_back(std::move(object));
  return raw;
}

GameObject* Scene::FindTemplate(std::string_view name) const {
  for (auto& t : templates_)
    if (t->name() == name) return t.get();
  return nullptr;
}

GameObject* Scene::FindPath(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  // Roots may share a name, so a failed search below one moves on to the next.
  // "Canvas/Panel/Button" looks for "Panel/Button" under each root called "Canvas".
  for (GameObject* root : roots_) {
    if (root->name() != first) continue;
    if (rest.empty()) return root;
    if (Transform* t = root->transform().Find(rest)) return &t->gameObject();
  }
  return nullptr;
}

GameObject* Scene::FindActive(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    GameObject* g = FindPath(nameOrPath);
    // A path stands for its first match only; if that one is inactive the result is null.
    return g && g->activeInHierarchy() ? g : nullptr;
  }
  return FindFirst([nameOrPath](GameObject& g) { return g.name() == nameOrPath && g.activeInHierarchy(); });
}

void Scene::SetLive(bool live) {
  if (live_ == live) return;
  live_ = live;
  for (GameObject* root : roots_) root->UpdateActiveInHierarchy();
  // The second pass walks a copy, so roots_ may change during it without breaking the loop.
  std::vector<GameObject*> roots = roots_;
  for (GameObject* root : roots) root->RefreshActivation(!live);
}

void Scene::RootChanged(GameObject& object) {
  bool isRoot = object.transform().parent() == nullptr;
  auto it = std::find(roots_.begin(), roots_.end(), &object);
  if (isRoot && it == roots_.end()) roots_.push_back(&object);
  if (!isRoot && it != roots_.end()) roots_.erase(it);
}

// Takes in this one object, not its children, which need their own calls. The object must not be
// null.
void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  byTag_[object->tag()].insert(object.get());
  if (!object->transform().parent()) roots_.push_back(object.get());
  object->sceneSlot_ = objects_.size();
  object->UpdateActiveInHierarchy();
  objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  if (!Owns(object)) return nullptr;
  // Only roots are in the root list (children are released before their parents).
  if (!object.transform().parent()) {
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    if (it != roots_.end()) roots_.erase(it);
  }
  if (auto it = byTag_.find(object.tag()); it != byTag_.end()) {
    it->second.erase(&object);
    if (it->second.empty()) byTag_.erase(it);
  }
  // The slot is left empty and the list closed up once half of it is empty, so releasing a
  // whole scene stays linear.
  std::unique_ptr<GameObject> out = std::move(objects_[object.sceneSlot_]);
  // Cleared before the update below, so the active state is worked out for an object without a
  // scene.
  out->scene_ = nullptr;
  out->UpdateActiveInHierarchy();
  ++emptySlots_;
  // With 8 slots the fourth release leaves the list alone (8 > 8 fails) and the fifth closes it up
  // to 3.
  if (emptySlots_ * 2 > objects_.size()) {
    std::erase(objects_, nullptr);
    // Owns and Release index the list by slot, so the slots must be renumbered after closing up.
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneSlot_ = i;
    emptySlots_ = 0;
  }
  return out;
}

// An object of another scene may carry a slot that is out of range or taken by a different object
// here, hence both tests.
bool Scene::Owns(const GameObject& object) const {
  return object.sceneSlot_ < objects_.size() && objects_[object.sceneSlot_].get() == &object;
}

}  // namespace platform
