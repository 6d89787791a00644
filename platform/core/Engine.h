#pragma once
// Runs frames (see docs/architecture.md for the order), owns the clocks, the scenes, the delayed
// calls and the routines. One engine is current at a time; game code reaches it through the
// static helpers of GameObject, Time and SceneManager.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"

namespace platform {

class Component;
class GameObject;
class Scene;

// Where the last frame's time went (seconds of the steady clock): the physics steps, the render
// modules with the GUI pass, the whole of RunFrame, and update, the rest (input, behaviours,
// delayed calls, routines, destroys, scene changes).
struct FrameTimes {
  double update = 0;
  double physics = 0;
  double render = 0;
  double total = 0;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // Runs one frame with the given unscaled delta, clamped to the maximum delta.
  void RunFrame(float unscaledDelta);
  void SetMaximumDeltaTime(float seconds) { maximumDelta_ = seconds; }

  Scene& activeScene() { return *scene_; }
  SceneManager& scenes() { return sceneManager_; }
  // Objects kept across scene loads.
  Scene& persistentScene() { return *persistent_; }
  void DontDestroyOnLoad(GameObject& object);

  void AddModule(EngineModule* module);
  void RemoveModule(EngineModule* module);
  const std::vector<EngineModule*>& modules() const { return modules_; }
  // The engine's module of type T, created (and owned by the engine) on first use. Modules are
  // called in the order they were added, so the game adds them at start-up in frame order:
  // input, physics, audio, rendering, store.
  // Hands a module to the engine, which keeps it until after the scenes are gone.
  template <class T>
  T& AddOwnedModule(std::unique_ptr<T> module) {
    T& ref = *module;
    ownedModules_.push_back(std::move(module));
    AddModule(&ref);
    return ref;
  }
  template <class T>
  T& GetOrCreateModule() {
    if (T* existing = FindModule<T>()) return *existing;
    auto owned = std::make_unique<T>();
    T& module = *owned;
    ownedModules_.push_back(std::move(owned));
    AddModule(&module);
    return module;
  }
  template <class T>
  T* FindModule() const {
    for (EngineModule* m : modules_)
      if (auto* t = dynamic_cast<T*>(m)) return t;
    return nullptr;
  }

  // The application going to the background (paused) or coming back, and the window losing or
  // gaining the focus: components hear of it first (the game pauses itself), then the modules
  // (the store commits, sound stops while in the background).
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  // The system is short of memory (a phone's warning): modules drop caches they can refill.
  void NotifyLowMemory();

  // Clocks (Time reads these).
  float deltaTime() const { return inFixedStep_ ? fixedDelta_ * 1.0f : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  long long frameCount() const { return frame_; }
  const FrameTimes& lastFrameTimes() const { return frameTimes_; }
  bool inFixedStep() const { return inFixedStep_; }

  // Bookkeeping called by objects and components.
  void ComponentBecameLive(Component& component);
  void ComponentLeftLive(Component& component);
  void ScheduleDestroy(GameObject& object, float delay);
  void ScheduleDestroy(Component& component);
  void ScheduleCall(Component& owner, std::string key, std::function<void()> call, float delay, float rate);
  void CancelCalls(const Component& owner, const std::string* key);
  bool HasCall(const Component& owner, const std::string* key) const;
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(const Component& owner, RoutineHandle handle);
  void StopRoutines(const Component& owner);
  // Called when a component goes away for good.
  void Forget(Component& component);

  // Replaces the active scene at once (used by the scene manager at the end of a frame).
  void SwapScene(std::unique_ptr<Scene> scene);
  // Destroys everything marked for destruction now.
  void FlushDestroys();

 private:
  struct DelayedCall {
    Component* owner;
    std::string key;
    std::function<void()> call;
    double due;
    float rate;  // < 0: one-shot
    unsigned long long order;
    bool cancelled = false;
  };
  struct RoutineEntry {
    Component* owner;
    Routine::Handle handle;
    RoutineHandle id;
  };
  struct PendingDestroy {
    Ref<GameObject> object;
    double due;
  };

  void RunStarts();
  template <class F>
  void ForEachActiveComponent(F&& f);
  void RunDelayedCalls();
  void ResumeRoutines(RoutineWait kind);
  void ResumeRoutine(RoutineEntry& entry);
  void CompactLive();
  void RunCallback(int kind, void (Component::*callback)());

  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> persistent_;
  SceneManager sceneManager_;
  std::vector<EngineModule*> modules_;
  std::vector<std::unique_ptr<EngineModule>> ownedModules_;

  // Live components by the per-frame callback they override (Callback), in the order they went
  // live, and last all of them; a component leaving leaves a hole, closed at the end of the frame.
  static constexpr int kEveryLive = kCallbackKinds;
  std::vector<Component*> callbackLists_[kCallbackKinds + 1];
  bool liveHasHoles_ = false;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<DelayedCall> calls_;
  unsigned long long callOrder_ = 0;
  std::vector<RoutineEntry> routines_;
  RoutineHandle nextRoutineId_ = 1;
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;

  float maximumDelta_ = 1.0f / 3.0f;
  float fixedDelta_ = 0.02f;
  float timeScale_ = 1;
  float deltaTime_ = 0;
  float unscaledDelta_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedTime_ = 0;
  double accumulator_ = 0;
  long long frame_ = 0;
  FrameTimes frameTimes_;
  bool inFixedStep_ = false;
  bool quitRequested_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace platform
