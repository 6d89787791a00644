#pragma once
// A camera that orbits a target at a distance: dragging the pointer (or one finger) turns it
// around the target, the scroll wheel moves it nearer or farther within the distance range.
// The target can be changed at any time (the parachute jump hands it the parachutist).
//
// The pointer is read through a source that the input layer installs, so the engine core does
// not depend on it; without a source the rig only follows its target.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector2.h"

namespace platform {

class OrbitCameraRig : public Component {
  COMPONENT(OrbitCameraRig)
 public:
  Ref<Transform> target;
  float distance = 10;
  float distanceMin = 5;
  float distanceMax = 50;
  float xSpeed = 120;  // horizontal orbit speed; 0.002 degrees per pixel of a 720-pixel-high screen per unit
  float ySpeed = 120;  // vertical orbit speed, the same unit
  float yMinLimit = -20;  // lowest and highest elevation, degrees
  float yMaxLimit = 80;
  float zoomSpeed = 5;    // distance per scroll step

  // What the rig needs of the pointer in one frame.
  struct Pointer {
    bool touching = false;  // at least one finger down
    Vector2 touchDelta;     // the first finger's movement this frame
    bool mouseHeld = false; // primary mouse button
    Vector2 mousePosition;
    Vector2 scroll;
  };
  using PointerSource = std::function<Pointer()>;
  static void SetPointerSource(PointerSource source);

  void SetTarget(Transform* newTarget) { target = newTarget; }
  // Sets the range and brings the distance into it.
  void SetDistanceRange(float min, float max);
  // The current orbit angles, degrees: around the target and above its horizon.
  Vector2 angles() const { return {x_, y_}; }

  void Start() override;
  void LateUpdate() override;

 private:
  Vector2 DragDelta(const Pointer& pointer);

  float x_ = 0;
  float y_ = 0;
  bool dragging_ = false;
  Vector2 lastPointer_;
};

}  // namespace platform
