#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"

namespace platform {

// The counter is shared by all objects and raised before use, so the first object gets 1 and later
// ones get higher numbers.
GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {
  static unsigned long long counter = 0;
  creationOrder_ = ++counter;
}

void GameObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  // The old tag is kept so the scene can be told both; the new one is already in place when
  // TagChanged runs. Setting an equal tag returns earlier and notifies nobody.
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  if (scene_) scene_->TagChanged(*this, old);
}

GameObject::~GameObject() {
  // Components go first: their destructors may still look at the object.
  components_.clear();
}

// The flag follows its inputs (own flag, parent's flag, the root's scene being live) eagerly, for
// the whole subtree, before any callback runs: a callback sees the hierarchy as it now is.
void GameObject::UpdateActiveInHierarchy() {
  bool now;
  if (!activeSelf_) now = false;
  else if (const Transform* parent = transform_.parent()) now = parent->gameObject().activeInHierarchy_;
  else now = scene_ && scene_->live();  // templates sit under a root of no scene: never active
  if (now == activeInHierarchy_) return;  // the subtree already agrees
  activeInHierarchy_ = now;
  ++hierarchyVersion_;
  for (Transform* child : transform_.children()) child->gameObject().UpdateActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy();
  RefreshActivation(lastActiveInHierarchy_);
}

void GameObject::OnParentChanged() {
  ++hierarchyVersion_;
  if (scene_) scene_->RootChanged(*this);
  UpdateActiveInHierarchy();
  RefreshActivation(lastActiveInHierarchy_);
}

// Brings the components of this subtree in line with their objects' activity: wakes and enables
// what became active, disables what became inactive. Children are walked against a snapshot, so
// a callback that reparents or creates objects does not upset the walk.
void GameObject::RefreshActivation(bool /*wasActive*/) {
  // An object marked for destruction counts as inactive, so a refresh disables its components and
  // cannot wake them again.
  bool now = activeInHierarchy() && !destroyPending_;
  if (now != lastActiveInHierarchy_) {
    // Stored before any callback runs, so a nested SetActive or AttachComponent sees the new
    // state.
    lastActiveInHierarchy_ = now;
    Engine* engine = Engine::HasCurrent() ? &Engine::Current() : nullptr;
    // Walks by index and rereads the size because a callback may attach components, which can
    // reallocate the vector. One attached during the walk has already been woken by
    // AttachComponent, and its flags keep it from being woken twice.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->destroyPending_) continue;
      if (now) {
        if (!c->awoken_) {
          // Set before the call so that a nested refresh does not run Awake a second time.
          c->awoken_ = true;
          c->Awake();
          // Awake may have deactivated the object.
          if (!lastActiveInHierarchy_) return;
        }
        if (c->enabled_ && !c->live_ && engine) {
          engine->ComponentBecameLive(*c);
          c->OnEnable();
          // OnEnable may also have switched the object off; the nested refresh has then done the
          // disabling, so this pass must not go on enabling.
          if (!lastActiveInHierarchy_) return;
        }
      } else {
        if (c->live_ && engine) {
          engine->ComponentLeftLive(*c);
          c->OnDisable();
        }
        // Outside the live_ test, so routines of a component that was not live are stopped as
        // well.
        if (engine) engine->StopRoutines(*c);
      }
    }
  }
  std::vector<Transform*> children = transform_.children();
  for (Transform* child : children) {
    GameObject& g = child->gameObject();
    g.RefreshActivation(g.lastActiveInHierarchy_);
  }
}

// Prepends each parent's name, root included: "Button" becomes "Panel/Button", then
// "Canvas/Panel/Button".
std::string GameObject::Path() const {
  std::string path = name_;
  for (const Transform* t = transform_.parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  // Fully built by now, so its class is the one it keeps (not a base still under construction).
  raw->classIndex_ = raw->AssignClassIndex();
  components_.push_back(std::move(component));
  if (lastActiveInHierarchy_) {
    raw->awoken_ = true;
    raw->Awake();
    if (raw->enabled_ && lastActiveInHierarchy_ && Engine::HasCurrent() && !raw->live_) {
      Engine::Current().ComponentBecameLive(*raw);
      raw->OnEnable();
    }
  }
  return raw;
}

// The active scene is searched first, so its match wins over one of the same name among the
// persistent objects.
GameObject* GameObject::Find(std::string_view nameOrPath) {
  if (!Engine::HasCurrent()) return nullptr;
  Engine& e = Engine::Current();
  if (GameObject* g = e.activeScene().FindActive(nameOrPath)) return g;
  return e.persistentScene().FindActive(nameOrPath);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  if (!Engine::HasCurrent()) return nullptr;
  Engine& e = Engine::Current();
  if (GameObject* g = e.activeScene().FirstActiveWithTag(tag, false)) return g;
  return e.persistentScene().FirstActiveWithTag(tag, false);
}

GameObject* GameObject::FindWithTagContaining(std::string_view part) {
  if (!Engine::HasCurrent()) return nullptr;
  Engine& e = Engine::Current();
  if (GameObject* g = e.activeScene().FirstActiveWithTag(part, true)) return g;
  return e.persistentScene().FirstActiveWithTag(part, true);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  if (!Engine::HasCurrent()) return out;
  Engine& e = Engine::Current();
  out = e.activeScene().ActiveWithTag(tag);
  auto more = e.persistentScene().ActiveWithTag(tag);
  out.insert(out.end(), more.begin(), more.end());
  return out;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  if (!Engine::HasCurrent()) return nullptr;
  Scene& scene = parent && parent->gameObject().scene() ? *parent->gameObject().scene() : Engine::Current().activeScene();
  GameObject* copy = CloneTree(original, scene, nullptr);
  if (!copy) return nullptr;
  // Unparented copies keep the original's world pose; parented ones its local pose.
  if (parent) {
    copy->transform().SetParent(parent, false);
  } else {
    copy->transform().SetPositionAndRotation(original.transform().position(), original.transform().rotation());
    // A root has no parent to scale it, so it takes the combined scale: 2 under a parent of scale
    // 3 becomes 6.
    copy->transform().SetLocalScale(original.transform().lossyScale());
  }
  // Comes last because activation runs the callbacks; a copy of an inactive original stays
  // inactive.
  copy->SetActive(original.activeSelf());
  return copy;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  if (!Engine::HasCurrent()) return nullptr;
  Scene& scene = parent && parent->gameObject().scene() ? *parent->gameObject().scene() : Engine::Current().activeScene();
  GameObject* copy = CloneTree(original, scene, nullptr);
  if (!copy) return nullptr;
  // The pose is set before the copy wakes, so its Awake and Start see where it is.
  copy->transform().SetPositionAndRotation(position, rotation);
  // The pose is given in world space, so parenting comes after it and keeps the world position.
  if (parent) copy->transform().SetParent(parent, true);
  copy->SetActive(original.activeSelf());
  return copy;
}

// Only queues the object with the engine; null, or having no current engine, makes the call do
// nothing.
void Destroy(GameObject* object, float delay) {
  if (object && Engine::HasCurrent()) Engine::Current().ScheduleDestroy(*object, delay);
}

void Destroy(Component* component) {
  if (component && Engine::HasCurrent()) Engine::Current().ScheduleDestroy(*component);
}

}  // namespace platform
