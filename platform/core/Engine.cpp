#include "platform/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {
Engine* g_current = nullptr;

// Every object of a subtree, parents before children.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

Engine::Engine()
    : scene_(std::make_unique<Scene>("Untitled", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      sceneManager_(*this) {
  // Engines nest: the newest is current, and its destructor puts the previous one back, so they
  // must be destroyed in reverse order of creation.
  previous_ = g_current;
  g_current = this;
  scene_->SetLive(true);
  persistent_->SetLive(true);
}

Engine::~Engine() {
  // Tear the scenes down with their callbacks while this engine is still current.
  for (auto* scene : {scene_.get(), persistent_.get()}) {
    std::vector<GameObject*> roots = scene->roots();
    for (GameObject* root : roots) Destroy(root);
  }
  FlushDestroys();
  // Coroutine handles do not own their frames, so those of routines still waiting are freed by
  // hand.
  for (auto& entry : routines_) entry.handle.destroy();
  routines_.clear();
  calls_.clear();
  scene_.reset();
  persistent_.reset();
  // Modules go after the scenes: components talk to them while they are torn down.
  modules_.clear();
  ownedModules_.clear();
  g_current = previous_;
}

// Dereferences without a check, so callers test HasCurrent first where an engine may be absent.
Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::AddModule(EngineModule* module) {
  // A module is listed once however often it is added, and the hooks run in the order of adding.
  if (std::find(modules_.begin(), modules_.end(), module) == modules_.end()) modules_.push_back(module);
}

void Engine::RemoveModule(EngineModule* module) {
  modules_.erase(std::remove(modules_.begin(), modules_.end(), module), modules_.end());
}

template <class F>
void Engine::ForEachActiveComponent(F&& f) {
  // Handlers may activate or destroy objects: walk a snapshot and skip what has gone meanwhile.
  std::vector<Ref<Component>> snapshot;
  snapshot.reserve(callbackLists_[kEveryLive].size());
  for (Component* c : callbackLists_[kEveryLive])
    if (c) snapshot.emplace_back(c);
  for (auto& ref : snapshot)
    if (Component* c = ref.get(); c && c->isActiveAndEnabled()) f(*c);
}

void Engine::NotifyPause(bool paused) {
  ForEachActiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
  for (EngineModule* m : modules_) m->PauseChanged(paused);
}

void Engine::NotifyLowMemory() {
  for (EngineModule* m : modules_) m->LowMemory();
}

void Engine::NotifyFocus(bool focused) {
  ForEachActiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
  for (EngineModule* m : modules_) m->FocusChanged(focused);
}

void Engine::Quit() {
  // Repeated requests are dropped, so modules hear Quitting once.
  if (quitRequested_) return;
  quitRequested_ = true;
  for (EngineModule* m : modules_) m->Quitting();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  // The whole tree moves, even when a child was passed in. A root outside the current scene, such
  // as one already moved, is left alone.
  GameObject& root = object.transform().root().gameObject();
  if (root.scene() != scene_.get()) return;
  std::vector<GameObject*> subtree;
  // The objects are collected before the first one moves, so the walk does not depend on a
  // half-moved tree.
  CollectSubtree(root, subtree);
  for (GameObject* g : subtree) persistent_->Adopt(scene_->Release(*g));
}

// ---------------------------------------------------------------------------------------------
// The frame.

namespace {
double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void Engine::RunFrame(float unscaledDelta) {
  const double frameStart = Seconds();
  double physics = 0;
  ++frame_;
  unscaledDelta_ = std::clamp(unscaledDelta, 0.0f, maximumDelta_);
  deltaTime_ = unscaledDelta_ * timeScale_;
  unscaledTime_ += unscaledDelta_;

  // 1. Input, then starts of components that became active.
  for (EngineModule* m : modules_) m->BeginFrame();
  RunStarts();

  // 2. Fixed steps on scaled time.
  accumulator_ += deltaTime_;
  while (accumulator_ >= fixedDelta_ - 1e-9) {
    accumulator_ -= fixedDelta_;
    inFixedStep_ = true;
    fixedTime_ += fixedDelta_;
    RunStarts();
    RunCallback(Callback::kFixedUpdate, &Component::FixedUpdate);
    const double physicsStart = Seconds();
    for (EngineModule* m : modules_) m->PhysicsStep(fixedDelta_);
    physics += Seconds() - physicsStart;
    inFixedStep_ = false;
  }
  time_ += deltaTime_;

  // 3. Update, due delayed calls, routines waiting for time or the next frame.
  RunStarts();
  RunCallback(Callback::kUpdate, &Component::Update);
  RunDelayedCalls();
  ResumeRoutines(RoutineWait::Seconds);

  // 4. Late update.
  RunCallback(Callback::kLateUpdate, &Component::LateUpdate);

  // 5. Render, then the GUI pass.
  const double renderStart = Seconds();
  for (EngineModule* m : modules_) m->Render();
  RunCallback(Callback::kOnGUI, &Component::OnGUI);
  const double render = Seconds() - renderStart;

  // 6. End-of-frame routines, deferred destroys, a pending scene change, the store commit.
  ResumeRoutines(RoutineWait::EndOfFrame);
  FlushDestroys();
  sceneManager_.EndOfFrame();
  for (EngineModule* m : modules_) m->EndFrame();
  CompactLive();

  // Update is the rest: input, behaviours, delayed calls, routines, destroys, scene changes.
  frameTimes_.total = Seconds() - frameStart;
  frameTimes_.physics = physics;
  frameTimes_.render = render;
  frameTimes_.update = std::max(0.0, frameTimes_.total - physics - render);
}

void Engine::RunStarts() {
  // A Start may enable further components, which land in the emptied queue; looping starts them in
  // the same call.
  while (!pendingStart_.empty()) {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart_);
    for (auto& ref : batch) {
      Component* c = ref.get();
      // Being disabled and enabled again before starting queues a component twice, and this check
      // drops the second entry.
      if (!c || c->started_) continue;
      if (!c->isActiveAndEnabled()) {
        // Disabled again before it started: it starts when it is next enabled.
        continue;
      }
      // Set before the call, so a Start that disables and re-enables its own component does not
      // queue it again.
      c->started_ = true;
      c->Start();
    }
  }
}

void Engine::ComponentBecameLive(Component& component) {
  component.live_ = true;
  GameObject::NoteHierarchyChange();
  // Only the callbacks the type overrides are walked; a class that derives from a declared type
  // without declaring itself may override anything.
  const ComponentType& type = component.type();
  component.callbacks_ = type.cppType && *type.cppType == typeid(component) ? type.callbacks : kAllCallbacks;
  component.callbacks_ |= 1u << kEveryLive;
  for (int k = 0; k <= kEveryLive; ++k) {
    if (!(component.callbacks_ & (1u << k))) continue;
    component.callbackSlot_[k] = static_cast<unsigned>(callbackLists_[k].size());
    callbackLists_[k].push_back(&component);
  }
  if (!component.started_) pendingStart_.push_back(Ref<Component>(&component));
}

void Engine::ComponentLeftLive(Component& component) {
  component.live_ = false;
  GameObject::NoteHierarchyChange();
  for (int k = 0; k <= kEveryLive; ++k) {
    if (!(component.callbacks_ & (1u << k))) continue;
    auto& list = callbackLists_[k];
    const unsigned slot = component.callbackSlot_[k];
    if (slot < list.size() && list[slot] == &component) {
      list[slot] = nullptr;
      liveHasHoles_ = true;
    }
  }
  component.callbacks_ = 0;
}

void Engine::RunCallback(int kind, void (Component::*callback)()) {
  // Components that go live during the walk wait for the next one; the list may grow meanwhile.
  auto& list = callbackLists_[kind];
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c && c->started_ && c->isActiveAndEnabled()) (c->*callback)();
  }
}

void Engine::CompactLive() {
  if (!liveHasHoles_) return;
  for (auto& list : callbackLists_) {
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->callbackSlot_[&list - callbackLists_] = static_cast<unsigned>(i);
  }
  liveHasHoles_ = false;
}

// ---------------------------------------------------------------------------------------------
// Delayed calls.

// calls_ is a heap on (due, order), earliest on top. Cancelled calls stay in it, marked, until
// they come to the top or are many enough to be swept out.
namespace {
// The comparison is reversed because the standard heap functions put the largest element on top.
// The order number settles ties, so of two calls due at 2.0 the one scheduled first runs first.
bool RunsLater(const auto& a, const auto& b) { return a.due > b.due || (a.due == b.due && a.order > b.order); }
}  // namespace

void Engine::ScheduleCall(Component& owner, std::string key, std::function<void()> call, float delay, float rate) {
  ++owner.scheduledCalls_;
  calls_.push_back(DelayedCall{&owner, std::move(key), std::move(call), time_ + std::max(0.0f, delay), rate, callOrder_++});
  std::push_heap(calls_.begin(), calls_.end(), RunsLater<DelayedCall, DelayedCall>);
}

void Engine::CancelCalls(const Component& owner, const std::string* key) {
  if (owner.scheduledCalls_ == 0) return;
  size_t cancelled = 0;
  for (auto& c : calls_) {
    if (!c.cancelled && c.owner == &owner && (!key || c.key == *key)) {
      c.cancelled = true;
      --c.owner->scheduledCalls_;
    }
    cancelled += c.cancelled;
  }
  if (cancelled > 32 && cancelled * 2 > calls_.size()) {
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
    std::make_heap(calls_.begin(), calls_.end(), RunsLater<DelayedCall, DelayedCall>);
  }
}

bool Engine::HasCall(const Component& owner, const std::string* key) const {
  if (owner.scheduledCalls_ == 0) return false;
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const DelayedCall& c) { return !c.cancelled && c.owner == &owner && (!key || c.key == *key); });
}

void Engine::RunDelayedCalls() {
  // Calls due this frame run in the order of their due time, then of scheduling.
  for (int round = 0; round < 1000 && !calls_.empty();) {
    DelayedCall& top = calls_.front();
    if (!top.cancelled && top.due > time_ + 1e-9) break;
    std::pop_heap(calls_.begin(), calls_.end(), RunsLater<DelayedCall, DelayedCall>);
    DelayedCall next = std::move(calls_.back());
    calls_.pop_back();
    if (next.cancelled) continue;
    ++round;
    std::function<void()> call = next.call;
    if (next.rate > 0) {
      next.due += next.rate;
      next.order = callOrder_++;
      calls_.push_back(std::move(next));
      std::push_heap(calls_.begin(), calls_.end(), RunsLater<DelayedCall, DelayedCall>);
    } else {
      --next.owner->scheduledCalls_;
    }
    call();
  }
}

// ---------------------------------------------------------------------------------------------
// Routines.

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Warning("routine not started: object '" + owner.gameObject().Path() + "' is inactive");
    return 0;
  }
  Routine::Handle handle = routine.Release();
  // An empty routine gives 0, as an inactive owner does.
  if (!handle) return 0;
  RoutineHandle id = nextRoutineId_++;
  routines_.push_back(RoutineEntry{&owner, handle, id});
  // Run to the first wait now. The entry is found again by id: the routine may start others.
  handle.resume();
  auto it = std::find_if(routines_.begin(), routines_.end(), [id](const RoutineEntry& e) { return e.id == id; });
  // A routine that finished without waiting is freed at once; the id returned below then matches
  // no entry.
  if (it != routines_.end() && it->handle.done()) {
    it->handle.destroy();
    routines_.erase(it);
  }
  return id;
}

void Engine::StopRoutine(const Component& owner, RoutineHandle handle) {
  for (auto it = routines_.begin(); it != routines_.end(); ++it) {
    if (it->owner == &owner && it->id == handle) {
      Routine::Handle h = it->handle;
      // Erased before the frame is destroyed, because that runs the destructors of the routine's
      // locals, which may call back into the engine.
      routines_.erase(it);
      h.destroy();
      return;
    }
  }
}

void Engine::StopRoutines(const Component& owner) {
  // The handles are gathered first and destroyed once routines_ is consistent again, for the same
  // reason as in StopRoutine.
  std::vector<Routine::Handle> stopped;
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [&](const RoutineEntry& e) {
                                   if (e.owner != &owner) return false;
                                   stopped.push_back(e.handle);
                                   return true;
                                 }),
                  routines_.end());
  for (auto h : stopped) h.destroy();
}

void Engine::ResumeRoutines(RoutineWait kind) {
  // Snapshot by id: routines started or stopped while resuming are handled safely.
  std::vector<RoutineHandle> ids;
  ids.reserve(routines_.size());
  for (auto& e : routines_) ids.push_back(e.id);
  for (RoutineHandle id : ids) {
    auto it = std::find_if(routines_.begin(), routines_.end(), [id](const RoutineEntry& e) { return e.id == id; });
    if (it == routines_.end()) continue;
    auto& promise = it->handle.promise();
    bool due = false;
    if (kind == RoutineWait::Seconds) {
      // The frame test makes even a wait of 0 seconds last until a later frame: a routine
      // suspended in frame 7 resumes in frame 8 at the earliest.
      due = (promise.wait == RoutineWait::Seconds && promise.wakeTime <= time_ + 1e-9 && promise.suspendFrame < frame_) ||
            (promise.wait == RoutineWait::NextFrame && promise.suspendFrame < frame_);
    } else {
      due = promise.wait == RoutineWait::EndOfFrame;
    }
    if (!due) continue;
    if (kind == RoutineWait::EndOfFrame && promise.suspendFrame == frame_ + 1) continue;
    ResumeRoutine(*it);
  }
}

void Engine::ResumeRoutine(RoutineEntry& entry) {
  // Copied because resuming may add or remove routines, after which the entry reference may no
  // longer be valid.
  RoutineHandle id = entry.id;
  Routine::Handle handle = entry.handle;
  handle.promise().wait = RoutineWait::None;
  handle.resume();
  auto it = std::find_if(routines_.begin(), routines_.end(), [id](const RoutineEntry& e) { return e.id == id; });
  if (it == routines_.end()) return;  // stopped from inside (the routine's frame is gone already)
  if (handle.done()) {
    routines_.erase(it);
    handle.destroy();
  } else if (handle.promise().wait == RoutineWait::EndOfFrame) {
    // An end-of-frame wait taken at the end of a frame means the end of the next one.
    handle.promise().suspendFrame = frame_ + 1;
  }
}

// ---------------------------------------------------------------------------------------------
// Destruction.

void Engine::ScheduleDestroy(GameObject& object, float delay) {
  // Held by Ref, so an object that is gone before its time reads as null in the flush. The delay
  // runs on scaled time.
  destroyQueue_.push_back(PendingDestroy{Ref<GameObject>(&object), time_ + std::max(0.0f, delay)});
  if (delay <= 0) {
    // Marked at once so look-ups ignore it for the rest of the frame.
    object.destroyPending_ = true;
  }
}

void Engine::ScheduleDestroy(Component& component) {
  // isActiveAndEnabled turns false at once, which ends the frame callbacks, while OnDisable and
  // OnDestroy wait for the flush.
  component.destroyPending_ = true;
  componentDestroyQueue_.push_back(Ref<Component>(&component));
}

// Runs in the flush and again from the component's destructor, where the second call finds nothing
// left to remove.
void Engine::Forget(Component& component) {
  CancelCalls(component, nullptr);
  StopRoutines(component);
  if (component.live_) ComponentLeftLive(component);
}

void Engine::FlushDestroys() {
  // Components first, then objects; callbacks may queue more, which are handled in this flush.
  for (int round = 0; round < 16; ++round) {
    bool any = false;
    std::vector<Ref<Component>> components;
    // Swapped out so that callbacks can queue more components without disturbing this loop; the
    // next round takes those.
    components.swap(componentDestroyQueue_);
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      any = true;
      if (c->live_) {
        ComponentLeftLive(*c);
        c->OnDisable();
      }
      // A component whose Awake has not run gets no OnDestroy, which keeps the two paired.
      if (c->awoken_) c->OnDestroy();
      Forget(*c);
      auto& list = c->owner_->components_;
      auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }

    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    // Entries not yet due go back into the queue before any callback runs, so new requests are
    // added behind them.
    for (auto& d : destroyQueue_) (d.due <= time_ + 1e-9 ? due : later).push_back(d);
    destroyQueue_.swap(later);
    for (auto& d : due) {
      GameObject* object = d.object.get();
      if (!object) continue;
      any = true;
      std::vector<GameObject*> subtree;
      CollectSubtree(*object, subtree);
      // The whole subtree is marked before the first callback, so callbacks can already tell that
      // their relatives are going too.
      for (GameObject* g : subtree) g->destroyPending_ = true;
      // OnDisable runs across the whole subtree before the first OnDestroy, so no OnDestroy meets
      // a component there that is still live.
      for (GameObject* g : subtree) {
        for (auto& c : g->components_) {
          if (c->live_) {
            ComponentLeftLive(*c);
            c->OnDisable();
          }
        }
        g->lastActiveInHierarchy_ = false;
      }
      for (GameObject* g : subtree)
        for (auto& c : g->components_) {
          if (c->awoken_) c->OnDestroy();
          Forget(*c);
        }
      object->transform().SetParent(nullptr, true);
      Scene* scene = object->scene();
      // Children are freed before their parents.
      for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        if (scene) scene->Release(**it);  // the returned owner frees it here
      }
    }
    // Ends once a round finds nothing to destroy. Requests still queued after 16 rounds wait for
    // the next flush.
    if (!any) break;
  }
}

void Engine::SwapScene(std::unique_ptr<Scene> scene) {
  // Modules are told first, while the old scene and its objects are still complete.
  for (EngineModule* m : modules_) m->SceneChanging();
  std::vector<GameObject*> roots = scene_->roots();
  for (GameObject* root : roots) ScheduleDestroy(*root, 0);
  // Delayed destroys of the old scene go with it.
  FlushDestroys();
  // Has to come before scene_ is replaced, since the old scene is recognised by that pointer.
  // Delayed destroys of persistent objects stay queued.
  destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                     [&](const PendingDestroy& d) { return !d.object || d.object->scene() == scene_.get(); }),
                      destroyQueue_.end());
  scene_ = std::move(scene);
  scene_->SetLive(true);
}

}  // namespace platform
