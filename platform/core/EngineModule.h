#pragma once
// A subsystem that takes part in the frame: input, physics, rendering, the save store. The engine
// calls the modules in the order they were added.

namespace platform {

class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void BeginFrame() {}                         // poll input events
  virtual void PhysicsStep(float /*fixedDelta*/) {}    // one step, then its contact callbacks
  virtual void Render() {}                             // draw the cameras
  virtual void EndFrame() {}                           // after deferred destroys: commit the store
  virtual void SceneChanging() {}                      // before the old scene goes away
  virtual void PauseChanged(bool /*paused*/) {}      // the application went to the background or came back
  virtual void FocusChanged(bool /*focused*/) {}     // the window gained or lost the input focus
  virtual void Quitting() {}
  virtual void LowMemory() {}  // the system is short of memory: drop what can be made again
};

}  // namespace platform
