/*
 * Turns pointer drags and scroll steps into orbit angles and a distance, then places the camera
 * that far behind its target, facing it. Start takes the angles from the transform's rotation, and
 * LateUpdate changes them from there. All rigs share one installed pointer source.
 */
#include "platform/core/OrbitCameraRig.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"

namespace platform {

REGISTER_COMPONENT(OrbitCameraRig) {
  t.Field("target", &OrbitCameraRig::target)
      .Field("distance", &OrbitCameraRig::distance)
      .Field("distanceMin", &OrbitCameraRig::distanceMin)
      .Field("distanceMax", &OrbitCameraRig::distanceMax)
      .Field("xSpeed", &OrbitCameraRig::xSpeed)
      .Field("ySpeed", &OrbitCameraRig::ySpeed)
      .Field("yMinLimit", &OrbitCameraRig::yMinLimit)
      .Field("yMaxLimit", &OrbitCameraRig::yMaxLimit)
      .Field("zoomSpeed", &OrbitCameraRig::zoomSpeed);
}

namespace {
OrbitCameraRig::PointerSource& Source() {
  static OrbitCameraRig::PointerSource source;
  return source;
}
}  // namespace

void OrbitCameraRig::SetPointerSource(PointerSource source) { Source() = std::move(source); }

void OrbitCameraRig::SetDistanceRange(float min, float max) {
  distanceMin = Mathf::Min(min, max);
  distanceMax = Mathf::Max(min, max);
  distance = Mathf::Clamp(distance, distanceMin, distanceMax);
}

void OrbitCameraRig::Start() {
  const Vector3 e = transform().eulerAngles();
  x_ = e.y;
  // eulerAngles gives 0 to 360, so an elevation of -10 arrives as 350. Left like that, the clamp
  // in LateUpdate would throw it to yMaxLimit.
  y_ = e.x > 180 ? e.x - 360 : e.x;
}

Vector2 OrbitCameraRig::DragDelta(const Pointer& p) {
  if (p.touching) {
    dragging_ = false;
    return p.touchDelta;
  }
  if (!p.mouseHeld) {
    dragging_ = false;
    return Vector2::zero();
  }
  // The first held frame only records the position; a delta from an old lastPointer_ would make
  // the camera jump.
  const Vector2 delta = dragging_ ? p.mousePosition - lastPointer_ : Vector2::zero();
  dragging_ = true;
  lastPointer_ = p.mousePosition;
  return delta;
}

void OrbitCameraRig::LateUpdate() {
  const Pointer pointer = Source() ? Source()() : Pointer{};
  // Runs before the target check so the drag state stays current while there is no target.
  const Vector2 drag = DragDelta(pointer);
  Transform* t = target.get();
  if (!t) return;

  // Drag speed is measured on a 720-pixel-high screen so it feels the same at any resolution.
  const float pixels = 720.0f / static_cast<float>(Screen::height());
  // With xSpeed 120 on a 1440-pixel-high screen, a 100-pixel drag turns 100 * 0.5 * 120 * 0.002 =
  // 12 degrees.
  x_ += drag.x * pixels * xSpeed * 0.002f;
  y_ -= drag.y * pixels * ySpeed * 0.002f;
  y_ = Mathf::Clamp(y_, yMinLimit, yMaxLimit);
  distance = Mathf::Clamp(distance - pointer.scroll.y * zoomSpeed, distanceMin, distanceMax);

  const Quaternion rotation = Quaternion::Euler(y_, x_, 0);
  transform().SetPositionAndRotation(t->position() + rotation * Vector3{0, 0, -distance}, rotation);
}

}  // namespace platform
